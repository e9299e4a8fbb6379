#include "engine/jobs/parallel_for_transform.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/core/errors.h"

namespace Engine {
namespace Detail {
namespace {

/// The flat copies of one job. Kept between jobs (see AcquireBuffers), so a crowd moved every
/// frame reuses the same memory instead of allocating it again.
struct CaptureBuffers {
  std::vector<int> Indices;
  std::vector<TransformAccess> Accesses;
  std::deque<ParentPlacement> Parents;
  std::unordered_map<const Transform*, const ParentPlacement*> PlacementByParent;
  const Transform* LastParent = nullptr;
  const ParentPlacement* LastPlacement = nullptr;

  void Clear() {
    Indices.clear();
    Accesses.clear();
    Parents.clear();
    PlacementByParent.clear();
    LastParent = nullptr;
    LastPlacement = nullptr;
  }

  /// The parent's placement, computed once per parent and job (siblings usually come in a row).
  const ParentPlacement* PlacementOf(const Transform* parent) {
    if (parent == nullptr) return nullptr;
    if (parent != LastParent) {
      auto [slot, added] = PlacementByParent.try_emplace(parent, nullptr);
      if (added) {
        slot->second = &Parents.emplace_back(
            ParentPlacement{parent->LocalToWorldMatrix(), parent->WorldToLocalMatrix(), parent->Rotation()});
      }
      LastParent = parent;
      LastPlacement = slot->second;
    }
    return LastPlacement;
  }
};

/// Idle capture buffers and the thread arenas, shared by every transform job.
class JobResources {
 public:
  static JobResources& Shared() {
    static JobResources resources;
    return resources;
  }

  std::unique_ptr<CaptureBuffers> AcquireBuffers() {
    const std::lock_guard lock(_mutex);
    if (_idle.empty()) return std::make_unique<CaptureBuffers>();
    std::unique_ptr<CaptureBuffers> buffers = std::move(_idle.back());
    _idle.pop_back();
    return buffers;
  }

  void ReleaseBuffers(std::unique_ptr<CaptureBuffers> buffers) {
    buffers->Clear();
    const std::lock_guard lock(_mutex);
    if (_idle.size() < MaxIdleBuffers) _idle.push_back(std::move(buffers));
  }

  /// One arena per thread limit, made on first use: setting up an arena costs more than a small job.
  tbb::task_arena& ArenaFor(int maxThreads) {
    const std::lock_guard lock(_mutex);
    std::unique_ptr<tbb::task_arena>& arena = _arenas[maxThreads];
    if (arena == nullptr) {
      const int concurrency = maxThreads == ParallelForTransform::AllThreads
                                  ? static_cast<int>(tbb::task_arena::automatic)
                                  : maxThreads;
      arena = std::make_unique<tbb::task_arena>(concurrency);
    }
    return *arena;
  }

 private:
  /// Enough for a few jobs in flight at once; more are rare and may allocate.
  static constexpr std::size_t MaxIdleBuffers = 4;

  std::mutex _mutex;
  std::vector<std::unique_ptr<CaptureBuffers>> _idle;
  std::map<int, std::unique_ptr<tbb::task_arena>> _arenas;
};

}  // namespace

/// A scheduled transform job: the flat copies, the work over them, and the write-back. Its handle
/// always waits before letting it go, so the task group is never left running. One thread runs
/// the work on the calling thread when the job completes, without TBB.
class TransformJob final : public PendingJob {
 public:
  TransformJob(ParallelForTransform::BatchBody body, const TransformAccessArray& transforms, int maxThreads)
      : _body(std::move(body)),
        _transforms(transforms.Snapshot()),
        _buffers(JobResources::Shared().AcquireBuffers()),
        _arena(maxThreads == 1 ? nullptr : &JobResources::Shared().ArenaFor(maxThreads)) {
    Capture();
  }

  // tbb::task_group may throw from its destructor when it was never waited for; the handle rules that out.
  ~TransformJob() noexcept override { JobResources::Shared().ReleaseBuffers(std::move(_buffers)); }

  void Start() {
    if (_arena != nullptr) _arena->execute([this] { _group.run([this] { RunBatches(); }); });
  }

  void Wait() override {
    if (_arena != nullptr) {
      _arena->execute([this] { _group.wait(); });
    } else {
      RunBatch(0, _buffers->Accesses.size());
    }
    WriteBack();
  }

 private:
  /// Units per batch at least: the per-unit work is small, so fewer, larger batches keep the
  /// threads busy with it rather than with handing batches around.
  static constexpr std::size_t BatchSize = 512;

  void Capture() {
    CaptureBuffers& buffers = *_buffers;
    const auto& entries = *_transforms;
    buffers.Indices.reserve(entries.size());
    buffers.Accesses.reserve(entries.size());
    for (std::size_t index = 0; index < entries.size(); ++index) {
      const Transform* transform = entries[index].Get();
      if (transform == nullptr) continue;
      buffers.Indices.push_back(static_cast<int>(index));
      buffers.Accesses.push_back(TransformAccess::Capture(*transform, buffers.PlacementOf(transform->Parent())));
    }
  }

  void RunBatches() {
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, _buffers->Accesses.size(), BatchSize),
                      [this](const tbb::blocked_range<std::size_t>& range) { RunBatch(range.begin(), range.size()); });
  }

  void RunBatch(std::size_t first, std::size_t count) {
    _body(std::span(_buffers->Accesses).subspan(first, count), std::span<const int>(_buffers->Indices).subspan(first, count));
  }

  /// Only transforms the job changed and that are still alive.
  void WriteBack() {
    const CaptureBuffers& buffers = *_buffers;
    const auto& entries = *_transforms;
    for (std::size_t k = 0; k < buffers.Accesses.size(); ++k) {
      const TransformAccess& access = buffers.Accesses[k];
      if (!access.HasChanges()) continue;
      if (Transform* transform = entries[static_cast<std::size_t>(buffers.Indices[k])].Get()) access.WriteBack(*transform);
    }
  }

  ParallelForTransform::BatchBody _body;
  std::shared_ptr<const std::vector<Ref<Transform>>> _transforms;
  std::unique_ptr<CaptureBuffers> _buffers;
  tbb::task_arena* _arena;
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
