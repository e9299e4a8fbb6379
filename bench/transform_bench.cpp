// World placement reads over a deep hierarchy (6 levels, 1 000 leaves): the kept world values of
// Transform beside the plain walk up the hierarchy that works them out on every read (written out
// here from the local values). Each pair runs the same reads over the same tree:
//  - Unchanged: nothing moves between reads;
//  - FewChanges: each round moves 10 leaves and one third-level node (40 leaves below it), then
//    reads every leaf;
//  - RootMoved: each round moves the root, so every value is worked out again before the reads.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "tests/support/engine/walked_transform.h"

namespace {

using Engine::Transform;
using Engine::Vector3;
using TestSupport::WalkedPosition;

/// Children per node on each level below the root: 2 * 5 * 5 * 4 * 5 = 1 000 leaves on level 6.
constexpr int FanOuts[] = {2, 5, 5, 4, 5};

class Tower {
 public:
  Tower() {
    Engine::SceneManager::Register("Tower", [](Engine::Scene&) {});
    Engine::SceneManager::Load("Tower");
    Engine::SceneObject& root = Engine::SceneManager::ActiveScene()->CreateObject("Root");
    _root = &root.GetTransform();
    Grow(root, 0);
  }

  Transform& Root() { return *_root; }
  const std::vector<Transform*>& Leaves() const { return _leaves; }
  const std::vector<Transform*>& ThirdLevel() const { return _thirdLevel; }

 private:
  void Grow(Engine::SceneObject& parent, std::size_t level) {
    if (level == std::size(FanOuts)) {
      _leaves.push_back(&parent.GetTransform());
      return;
    }
    for (int i = 0; i < FanOuts[level]; ++i) {
      Engine::SceneObject& child = parent.CreateChild("Node");
      Transform& transform = child.GetTransform();
      transform.SetLocalPosition({static_cast<float>(i), 1.0f, 0.5f * static_cast<float>(level)});
      transform.SetLocalRotation(Engine::Euler({0, 15.0f * static_cast<float>(i), 5.0f}));
      transform.SetLocalScale({1.0f, 1.0f + 0.1f * static_cast<float>(i), 1.0f});
      if (level == 1) _thirdLevel.push_back(&transform);
      Grow(child, level + 1);
    }
  }

  Engine::Runtime _runtime;
  Transform* _root = nullptr;
  std::vector<Transform*> _leaves;
  std::vector<Transform*> _thirdLevel;
};

/// The tree under measurement; released before main returns, while the engine's state still exists.
std::unique_ptr<Tower> CurrentTower;

using ReadPosition = Vector3 (*)(const Transform&);

Vector3 KeptPosition(const Transform& transform) { return transform.Position(); }

Vector3 SumOfLeaves(const Tower& tower, ReadPosition read) {
  Vector3 sum(0);
  for (const Transform* leaf : tower.Leaves()) sum += read(*leaf);
  return sum;
}

void CountLeaves(benchmark::State& state) {
  const auto leaves = static_cast<double>(CurrentTower->Leaves().size());
  state.counters["leaf reads/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * leaves, benchmark::Counter::kIsRate);
}

void Unchanged(benchmark::State& state, ReadPosition read) {
  for (auto _ : state) benchmark::DoNotOptimize(SumOfLeaves(*CurrentTower, read));
  CountLeaves(state);
}

/// Ten leaves and one third-level node move each round, back and forth, so the tree stays as it was.
void FewChanges(benchmark::State& state, ReadPosition read) {
  Tower& tower = *CurrentTower;
  float offset = 0.25f;
  std::size_t round = 0;
  for (auto _ : state) {
    for (std::size_t k = 0; k < 10; ++k) {
      Transform& leaf = *tower.Leaves()[(round * 37 + k * 101) % tower.Leaves().size()];
      leaf.SetLocalPosition(leaf.LocalPosition() + Vector3(offset, 0, 0));
    }
    Transform& node = *tower.ThirdLevel()[round % tower.ThirdLevel().size()];
    node.SetLocalPosition(node.LocalPosition() + Vector3(0, offset, 0));
    benchmark::DoNotOptimize(SumOfLeaves(tower, read));
    offset = -offset;
    ++round;
  }
  CountLeaves(state);
}

void RootMoved(benchmark::State& state, ReadPosition read) {
  Transform& root = CurrentTower->Root();
  float offset = 0.25f;
  for (auto _ : state) {
    root.SetLocalPosition(root.LocalPosition() + Vector3(0, 0, offset));
    benchmark::DoNotOptimize(SumOfLeaves(*CurrentTower, read));
    offset = -offset;
  }
  CountLeaves(state);
}

/// The kept values must be the walked ones exactly, or the comparison means nothing.
bool KeptMatchesWalked(const Tower& tower) {
  for (const Transform* leaf : tower.Leaves()) {
    if (leaf->Position() != WalkedPosition(*leaf)) return false;
  }
  return true;
}

void RegisterAll() {
  struct Way {
    const char* Name;
    ReadPosition Read;
  };
  for (const Way way : {Way{"Kept", &KeptPosition}, Way{"Walked", &WalkedPosition}}) {
    benchmark::RegisterBenchmark((std::string("Unchanged/") + way.Name).c_str(), Unchanged, way.Read);
  }
  for (const Way way : {Way{"Kept", &KeptPosition}, Way{"Walked", &WalkedPosition}}) {
    benchmark::RegisterBenchmark((std::string("FewChanges/") + way.Name).c_str(), FewChanges, way.Read);
  }
  for (const Way way : {Way{"Kept", &KeptPosition}, Way{"Walked", &WalkedPosition}}) {
    benchmark::RegisterBenchmark((std::string("RootMoved/") + way.Name).c_str(), RootMoved, way.Read);
  }
}

/// The usual console table, then for each workload how many times faster the kept reads were: CPU
/// time, steadier than wall time on a shared machine, and medians when repeated.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions the median comes after the single runs and stands for them.
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
        _seconds[run.run_name.function_name] = run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    for (const char* workload : {"Unchanged", "FewChanges", "RootMoved"}) {
      const std::string name(workload);
      const auto kept = _seconds.find(name + "/Kept");
      const auto walked = _seconds.find(name + "/Walked");
      if (kept == _seconds.end() || walked == _seconds.end()) continue;
      std::printf("%-10s walked / kept = %.2f\n", workload, walked->second / kept->second);
    }
    ConsoleReporter::Finalize();
  }

 private:
  std::map<std::string, double> _seconds;
};

}  // namespace

int main(int argc, char** argv) {
  CurrentTower = std::make_unique<Tower>();
  if (!KeptMatchesWalked(*CurrentTower)) {
    std::fputs("Kept world positions differ from the walked ones.\n", stderr);
    return EXIT_FAILURE;
  }
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const bool stillMatches = KeptMatchesWalked(*CurrentTower);
  CurrentTower.reset();
  benchmark::Shutdown();
  if (!stillMatches) std::fputs("Kept world positions drifted from the walked ones.\n", stderr);
  return stillMatches ? EXIT_SUCCESS : EXIT_FAILURE;
}
