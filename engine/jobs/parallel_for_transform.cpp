#include "engine/jobs/parallel_for_transform.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include <memory>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/ref.h"

namespace Engine {
namespace Detail {

/// A scheduled transform job: the flat copies, the TBB work over them, and the write-back. Its
/// handle always waits before letting it go, so the task group is never left running.
class TransformJob final : public PendingJob {
 public:
  TransformJob(ParallelForTransform::BatchBody body, const TransformAccessArray& transforms, int maxThreads)
      : _body(std::move(body)),
        _arena(maxThreads == ParallelForTransform::AllThreads ? tbb::task_arena::automatic : maxThreads) {
    const auto count = static_cast<std::size_t>(transforms.Length());
    _targets.reserve(count);
    _indices.reserve(count);
    _accesses.reserve(count);
    for (int index = 0; index < transforms.Length(); ++index) {
      if (Transform* transform = transforms[index]) {
        _targets.emplace_back(transform);
        _indices.push_back(index);
        _accesses.push_back(TransformAccess::Capture(*transform));
      }
    }
  }

  // tbb::task_group may throw from its destructor when it was never waited for; the handle rules that out.
  ~TransformJob() noexcept override {}

  void Start() {
    _arena.execute([this] { _group.run([this] { RunBatches(); }); });
  }

  void Wait() override {
    _arena.execute([this] { _group.wait(); });
    for (std::size_t k = 0; k < _accesses.size(); ++k) {
      if (Transform* transform = _targets[k].Get()) _accesses[k].WriteBack(*transform);
    }
  }

 private:
  static constexpr int BatchSize = 32;

  void RunBatches() {
    const int count = static_cast<int>(_accesses.size());
    tbb::parallel_for(tbb::blocked_range<int>(0, count, BatchSize), [this](const tbb::blocked_range<int>& range) {
      const auto first = static_cast<std::size_t>(range.begin());
      _body(std::span(_accesses).subspan(first, range.size()),
            std::span<const int>(_indices).subspan(first, range.size()));
    });
  }

  ParallelForTransform::BatchBody _body;
  std::vector<Ref<Transform>> _targets;
  std::vector<int> _indices;
  std::vector<TransformAccess> _accesses;
  tbb::task_arena _arena;
  tbb::task_group _group;
};

}  // namespace Detail

JobHandle ParallelForTransform::Start(BatchBody body, const TransformAccessArray& transforms, int maxThreads) {
  if (!transforms.IsCreated())
    throw InvalidOperationError("A transform job was scheduled over an array that is not created.");
  if (maxThreads < 0) throw ArgumentOutOfRangeError("A job cannot run on a negative number of threads.");
  auto job = std::make_unique<Detail::TransformJob>(std::move(body), transforms, maxThreads);
  job->Start();
  return JobHandle(std::move(job));
}

}  // namespace Engine
