#include "engine/jobs/parallel_for_transform.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/errors.h"

namespace Engine {
namespace Detail {
namespace {

/// One run of consecutive array entries, captured, moved and written back by one worker. Its
/// live transforms are packed at the run's start in the flat copies, so destroyed ones cost nothing later.
struct EntryChunk {
  std::size_t Live = 0;
  /// Packed slots whose transform has a parent, with that parent; they get its placement once every
  /// chunk is captured.
  std::vector<std::pair<std::size_t, const Transform*>> Children;
};

/// The flat copies of one job. Kept between jobs (see AcquireBuffers), so a crowd moved every
/// frame reuses the same memory instead of allocating and clearing it again: the slots of the
/// copies are overwritten by each capture, only the chunks' packed starts are read.
struct CaptureBuffers {
  std::vector<int> Indices;
  std::vector<TransformAccess> Accesses;
  std::vector<EntryChunk> Chunks;
  std::deque<ParentPlacement> Parents;
  std::unordered_map<const Transform*, const ParentPlacement*> PlacementByParent;

  void Clear() {
    Parents.clear();
    PlacementByParent.clear();
  }

  /// The parent's placement, computed once per parent and job on the main thread.
  const ParentPlacement& PlaceParent(const Transform& parent) {
    auto [slot, added] = PlacementByParent.try_emplace(&parent, nullptr);
    if (added) {
      slot->second = &Parents.emplace_back(
          ParentPlacement{parent.LocalToWorldMatrix(), parent.WorldToLocalMatrix(), parent.Rotation()});
    }
    return *slot->second;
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
      const int concurrency =
          maxThreads == ParallelForTransform::AllThreads ? static_cast<int>(tbb::task_arena::automatic) : maxThreads;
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
/// always waits before letting it go, so the task group is never left running.
///
/// The scene graph is read and written only while the calling thread waits inside Schedule (the
/// capture) or Complete (the write-back), both spread over the arena's threads in chunks of
/// consecutive entries. Workers then call only `Parent()`, `LocalPosition()`, `LocalRotation()`
/// and `LocalScale()` of the array's own transforms, and `SetLocalPosition`, `SetLocalRotation`
/// and `SetLocalScale` on them; parents' placements are computed by the calling thread. The
/// write-back stays on the calling thread when two entries are one transform or one is an
/// ancestor of another, as writing one invalidates what its descendants derive from it. One thread
/// runs everything on the calling thread without TBB, the work itself when the job completes.
class TransformJob final : public PendingJob {
 public:
  TransformJob(ParallelForTransform::BatchBody body, const TransformAccessArray& transforms, int maxThreads)
      : _body(std::move(body)),
        _transforms(transforms.Snapshot()),
        _buffers(JobResources::Shared().AcquireBuffers()),
        _arena(maxThreads == 1 ? nullptr : &JobResources::Shared().ArenaFor(maxThreads)) {
    Capture(transforms);
  }

  // tbb::task_group may throw from its destructor when it was never waited for; the handle rules that out.
  ~TransformJob() noexcept override { JobResources::Shared().ReleaseBuffers(std::move(_buffers)); }

  void Start() {
    if (_arena != nullptr)
      _arena->execute([this] { _group.run([this] { ForEachChunk([this](std::size_t chunk) { RunChunk(chunk); }); }); });
  }

  void Wait() override {
    if (_arena != nullptr) {
      _arena->execute([this] { _group.wait(); });
    } else {
      for (std::size_t chunk = 0; chunk < _buffers->Chunks.size(); ++chunk) RunChunk(chunk);
    }
    WriteBack();
  }

 private:
  /// Entries per chunk: the per-unit work is small, so fewer, larger chunks keep the threads busy
  /// with it rather than with handing chunks around, while a big crowd still has plenty of them.
  static constexpr std::size_t ChunkSize = 1024;

  std::size_t FirstOf(std::size_t chunk) const { return chunk * ChunkSize; }

  /// Runs `work(chunk)` for every chunk, over the arena's threads when there are any. Must be
  /// called inside the arena.
  template <class Work>
  void ForEachChunk(const Work& work) const {
    const std::size_t chunks = _buffers->Chunks.size();
    if (_arena == nullptr) {
      for (std::size_t chunk = 0; chunk < chunks; ++chunk) work(chunk);
      return;
    }
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, chunks),
                      [&work](const tbb::blocked_range<std::size_t>& range) {
                        for (std::size_t chunk = range.begin(); chunk != range.end(); ++chunk) work(chunk);
                      });
  }

  /// Runs `work(chunk)` for every chunk before returning, over the arena's threads when there are any.
  template <class Work>
  void ForEachChunkNow(const Work& work) const {
    if (_arena == nullptr) {
      ForEachChunk(work);
    } else {
      _arena->execute([this, &work] { ForEachChunk(work); });
    }
  }

  void Capture(const TransformAccessArray& transforms) {
    CaptureBuffers& buffers = *_buffers;
    const std::size_t count = _transforms->size();
    buffers.Indices.resize(count);
    buffers.Accesses.resize(count);
    buffers.Chunks.resize((count + ChunkSize - 1) / ChunkSize);
    ForEachChunkNow([this](std::size_t chunk) { CaptureChunk(chunk); });
    if (PlaceParents()) ForEachChunkNow([this](std::size_t chunk) { ResolveParents(chunk); });
    _parallelWriteBack = _arena != nullptr && EntriesAreIndependent(transforms);
  }

  void CaptureChunk(std::size_t chunk) {
    CaptureBuffers& buffers = *_buffers;
    EntryChunk& state = buffers.Chunks[chunk];
    state.Children.clear();
    const auto& entries = *_transforms;
    const std::size_t first = FirstOf(chunk);
    const std::size_t end = std::min(first + ChunkSize, entries.size());
    std::size_t slot = first;
    for (std::size_t index = first; index < end; ++index) {
      const Transform* transform = entries[index].Get();
      if (transform == nullptr) continue;
      if (const Transform* parent = transform->Parent()) state.Children.emplace_back(slot, parent);
      buffers.Indices[slot] = static_cast<int>(index);
      buffers.Accesses[slot] = TransformAccess::Capture(*transform, nullptr);
      ++slot;
    }
    state.Live = slot - first;
  }

  /// Computes the placement of every parent met by the capture (siblings usually come in a row).
  /// False when no captured transform has a parent.
  bool PlaceParents() {
    CaptureBuffers& buffers = *_buffers;
    bool anyChild = false;
    for (const EntryChunk& chunk : buffers.Chunks) {
      const Transform* last = nullptr;
      for (const auto& [slot, parent] : chunk.Children) {
        if (parent != last) buffers.PlaceParent(*parent);
        last = parent;
        anyChild = true;
      }
    }
    return anyChild;
  }

  void ResolveParents(std::size_t chunk) {
    CaptureBuffers& buffers = *_buffers;
    const Transform* last = nullptr;
    const ParentPlacement* placement = nullptr;
    for (const auto& [slot, parent] : buffers.Chunks[chunk].Children) {
      if (parent != last) placement = buffers.PlacementByParent.find(parent)->second;
      last = parent;
      buffers.Accesses[slot]._parent = placement;
    }
  }

  /// No transform appears twice and none is an ancestor of another (only parents met by the
  /// capture and their ancestors can be).
  bool EntriesAreIndependent(const TransformAccessArray& transforms) const {
    const std::shared_ptr<const TransformMembers> members = transforms.Members();
    if (members->HasDuplicates) return false;
    std::unordered_set<const Transform*> ancestors;
    for (const auto& [parent, placement] : _buffers->PlacementByParent) {
      for (const Transform* ancestor = parent; ancestor != nullptr && ancestors.insert(ancestor).second;
           ancestor = ancestor->Parent()) {
        if (members->Contains(ancestor)) return false;
      }
    }
    return true;
  }

  void RunChunk(std::size_t chunk) {
    const std::size_t first = FirstOf(chunk);
    const std::size_t live = _buffers->Chunks[chunk].Live;
    if (live == 0) return;
    _body(std::span(_buffers->Accesses).subspan(first, live),
          std::span<const int>(_buffers->Indices).subspan(first, live));
  }

  void WriteBack() {
    if (_parallelWriteBack) {
      ForEachChunkNow([this](std::size_t chunk) { WriteBackChunk(chunk); });
    } else {
      for (std::size_t chunk = 0; chunk < _buffers->Chunks.size(); ++chunk) WriteBackChunk(chunk);
    }
  }

  /// Only transforms the job changed and that are still alive.
  void WriteBackChunk(std::size_t chunk) {
    const CaptureBuffers& buffers = *_buffers;
    const auto& entries = *_transforms;
    const std::size_t first = FirstOf(chunk);
    const std::size_t end = first + buffers.Chunks[chunk].Live;
    const Transform::ChangeBatch batch;
    for (std::size_t slot = first; slot < end; ++slot) {
      const TransformAccess& access = buffers.Accesses[slot];
      if (!access.HasChanges()) continue;
      if (Transform* transform = entries[static_cast<std::size_t>(buffers.Indices[slot])].Get())
        access.WriteBack(*transform);
    }
  }

  ParallelForTransform::BatchBody _body;
  std::shared_ptr<const std::vector<Ref<Transform>>> _transforms;
  std::unique_ptr<CaptureBuffers> _buffers;
  tbb::task_arena* _arena;
  tbb::task_group _group;
  bool _parallelWriteBack = false;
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
