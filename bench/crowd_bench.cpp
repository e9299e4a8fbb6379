// The crowd mover: units moved per second by UnitJobSystem's transform job on one thread and on
// all threads, beside a plain single-threaded loop that moves the same transforms the same way,
// and beside the machine's memory ceiling for that crowd: a loop that reads and writes, in place,
// as many bytes per unit as a unit's move reads and writes (its local position, rotation and
// scale, and its recorded position), on one thread and on all threads. Each crowd size gets its
// own runtime with a live scene of root units, built once before the first benchmark of that size
// and shared by the ways of moving it. After the table, a summary per size prints the medians of
// the repetitions side by side: all threads over one thread, and the mover over the memory loop.

#include <benchmark/benchmark.h>
#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "crowd/unit_job_system.h"
#include "engine/core/ref.h"
#include "engine/jobs/parallel_for_transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector_math.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int Sizes[] = {10'000, 100'000, 1'000'000};

/// What one unit's move reads and writes at the least, and so what the memory loop moves per unit.
struct UnitBytes {
  Engine::Vector3 LocalPosition;
  Engine::Quaternion LocalRotation;
  Engine::Vector3 LocalScale;
  Engine::Vector3 RecordedPosition;
};
constexpr std::size_t WordsPerUnit = sizeof(UnitBytes) / sizeof(std::uint32_t);
static_assert(WordsPerUnit * sizeof(std::uint32_t) == sizeof(UnitBytes));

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

/// Threads a benchmark ran on, for its counters.
int ThreadsOf(int maxThreads) {
  return maxThreads == Engine::ParallelForTransform::AllThreads ? static_cast<int>(std::thread::hardware_concurrency())
                                                                : maxThreads;
}

void CountUnits(benchmark::State& state, int count) {
  const double units = static_cast<double>(state.iterations()) * count;
  state.counters["units"] = count;
  state.counters["units/s"] = benchmark::Counter(units, benchmark::Counter::kIsRate);
  // Read and written: the same bytes counted twice, for the mover and the memory loop alike.
  state.SetBytesProcessed(static_cast<std::int64_t>(units * 2 * sizeof(UnitBytes)));
}

/// The memory ceiling: every byte of `count` units' worth read and written in place, on up to
/// `maxThreads` threads (in an arena of that size, as the mover's jobs).
void MemoryLoop(benchmark::State& state, int count, int maxThreads) {
  std::vector<std::uint32_t> words(static_cast<std::size_t>(count) * WordsPerUnit, 1);
  tbb::task_arena arena(maxThreads == Engine::ParallelForTransform::AllThreads ? tbb::task_arena::automatic
                                                                               : maxThreads);
  const auto touch = [&words](std::size_t first, std::size_t end) {
    for (std::size_t k = first; k < end; ++k) words[k] += 1;
  };
  for (auto _ : state) {
    if (maxThreads == 1) {
      touch(0, words.size());
    } else {
      arena.execute([&] {
        tbb::parallel_for(
            tbb::blocked_range<std::size_t>(0, words.size(), 16384),
            [&touch](const tbb::blocked_range<std::size_t>& range) { touch(range.begin(), range.end()); });
      });
    }
    benchmark::DoNotOptimize(words.data());
    benchmark::ClobberMemory();
  }
  CountUnits(state, count);
  state.counters["threads"] = ThreadsOf(maxThreads);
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
  state.counters["threads"] = ThreadsOf(maxThreads);
}

constexpr int AllThreads = Engine::ParallelForTransform::AllThreads;

/// Size-major order, so that each crowd is built once.
void RegisterAll() {
  for (const int count : Sizes) {
    benchmark::RegisterBenchmark("Crowd/PlainLoop", PlainLoop, count)->Arg(count)->UseRealTime();
    benchmark::RegisterBenchmark("Crowd/MoverOneThread", Mover, count, 1)->Arg(count)->UseRealTime();
    benchmark::RegisterBenchmark("Crowd/MoverAllThreads", Mover, count, AllThreads)->Arg(count)->UseRealTime();
    benchmark::RegisterBenchmark("Crowd/MemoryLoopOneThread", MemoryLoop, count, 1)->Arg(count)->UseRealTime();
    benchmark::RegisterBenchmark("Crowd/MemoryLoopAllThreads", MemoryLoop, count, AllThreads)
        ->Arg(count)
        ->UseRealTime();
  }
}

/// The usual table, then per crowd size the medians of every way of moving it, side by side.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      const std::string name = run.run_name.function_name;
      const int count = static_cast<int>(run.counters.at("units").value);
      _unitsPerSecond[{count, name.substr(name.find('/') + 1)}].push_back(run.counters.at("units/s").value);
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    const double cores = std::thread::hardware_concurrency();
    for (const int count : Sizes) {
      const double oneThread = Median(count, "MoverOneThread");
      const double allThreads = Median(count, "MoverAllThreads");
      const double memoryOne = Median(count, "MemoryLoopOneThread");
      const double memoryAll = Median(count, "MemoryLoopAllThreads");
      if (oneThread == 0 || allThreads == 0 || memoryOne == 0 || memoryAll == 0) continue;
      std::printf(
          "%d units: mover %.2fM/s on one thread, %.2fM/s on %.0f threads = %.2fx (0.8 x cores = %.1fx); plain loop "
          "%.2fM/s\n"
          "    memory loop %.1f GB/s on one thread, %.1f GB/s on all; mover %.2f GB/s on all = %.1f %% of it "
          "(one thread: %.1f %%)\n",
          count, oneThread / 1e6, allThreads / 1e6, cores, allThreads / oneThread, 0.8 * cores,
          Median(count, "PlainLoop") / 1e6, GigabytesPerSecond(memoryOne), GigabytesPerSecond(memoryAll),
          GigabytesPerSecond(allThreads), 100 * allThreads / memoryAll, 100 * oneThread / memoryOne);
    }
  }

 private:
  static double GigabytesPerSecond(double unitsPerSecond) { return unitsPerSecond * 2 * sizeof(UnitBytes) / 1e9; }

  /// The median over the repetitions, 0 when that benchmark did not run.
  double Median(int count, const std::string& name) const {
    const auto found = _unitsPerSecond.find({count, name});
    if (found == _unitsPerSecond.end()) return 0;
    std::vector<double> values = found->second;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
  }

  std::map<std::pair<int, std::string>, std::vector<double>> _unitsPerSecond;
};

}  // namespace

int main(int argc, char** argv) {
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  CurrentCrowd.reset();
  benchmark::Shutdown();
  return 0;
}
