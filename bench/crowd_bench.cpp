// The crowd mover: units moved per second by UnitJobSystem's transform job on one thread and on
// all threads, beside a plain single-threaded loop that moves the same transforms the same way.
// Each crowd size gets its own runtime with a live scene of root units, built once before the
// first benchmark of that size and shared by the three ways of moving it.

#include <benchmark/benchmark.h>

#include <memory>
#include <thread>
#include <vector>

#include "crowd/unit_job_system.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/jobs/parallel_for_transform.h"
#include "engine/math/vector_math.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int Sizes[] = {10'000, 100'000, 1'000'000};

/// A runtime whose live scene holds `count` childless root units and a mover initialised with them.
class Crowd {
 public:
  explicit Crowd(int count) : _count(count) {
    Engine::SceneManager::Register("Crowd", [](Engine::Scene&) {});
    Engine::SceneManager::Load("Crowd");
    Engine::Scene& scene = *Engine::SceneManager::ActiveScene();
    std::vector<Engine::Ref<Engine::Transform>> units;
    units.reserve(static_cast<std::size_t>(count));
    _units.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      Engine::Transform& unit = scene.CreateObject("Unit").GetTransform();
      unit.SetPosition({static_cast<float>(i % 1000), 0, static_cast<float>(i / 1000)});
      units.emplace_back(unit);
      _units.push_back(&unit);
    }
    _mover = &scene.CreateObject("Mover").AddComponent<UnitJobSystem>();
    _mover->Initialize(count, {}, units);
  }

  int Count() const { return _count; }
  UnitJobSystem& Mover() { return *_mover; }
  const std::vector<Engine::Transform*>& Units() const { return _units; }

 private:
  Engine::Runtime _runtime;
  int _count;
  std::vector<Engine::Transform*> _units;
  UnitJobSystem* _mover = nullptr;
};

/// The crowd being measured; released before main returns, while the engine's state still exists.
std::unique_ptr<Crowd> CurrentCrowd;

/// The crowd of this size, built on first request; asking for another size replaces it.
Crowd& CrowdOf(int count) {
  if (!CurrentCrowd || CurrentCrowd->Count() != count) {
    CurrentCrowd.reset();
    CurrentCrowd = std::make_unique<Crowd>(count);
  }
  return *CurrentCrowd;
}

void CountUnits(benchmark::State& state, int count) {
  state.counters["units"] = count;
  state.counters["units/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate);
}

/// What the job does for a rising unit, as a plain loop on the main thread: move, then note the position.
void PlainLoop(benchmark::State& state, int count) {
  Crowd& crowd = CrowdOf(count);
  std::vector<Engine::Vector3> positions(static_cast<std::size_t>(count));
  const Engine::Vector3 step = Engine::Vector3Up() * (UnitJobSystem::UnitSpeed * FrameSeconds);
  for (auto _ : state) {
    std::size_t index = 0;
    for (Engine::Transform* unit : crowd.Units()) {
      unit->SetPosition(unit->Position() + step);
      positions[index++] = unit->Position();
    }
    benchmark::DoNotOptimize(positions.data());
    benchmark::ClobberMemory();
  }
  CountUnits(state, count);
}

void Mover(benchmark::State& state, int count, int maxThreads) {
  UnitJobSystem& mover = CrowdOf(count).Mover();
  for (auto _ : state) {
    mover.MoveUnits(FrameSeconds, maxThreads);
    benchmark::ClobberMemory();
  }
  CountUnits(state, count);
  state.counters["threads"] =
      maxThreads == Engine::ParallelForTransform::AllThreads ? std::thread::hardware_concurrency() : maxThreads;
}

/// Size-major order, so that each crowd is built once.
void RegisterAll() {
  for (const int count : Sizes) {
    benchmark::RegisterBenchmark("Crowd/PlainLoop", PlainLoop, count)->Arg(count)->UseRealTime();
    benchmark::RegisterBenchmark("Crowd/MoverOneThread", Mover, count, 1)->Arg(count)->UseRealTime();
    benchmark::RegisterBenchmark("Crowd/MoverAllThreads", Mover, count, Engine::ParallelForTransform::AllThreads)
        ->Arg(count)
        ->UseRealTime();
  }
}

}  // namespace

int main(int argc, char** argv) {
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  CurrentCrowd.reset();
  benchmark::Shutdown();
  return 0;
}
