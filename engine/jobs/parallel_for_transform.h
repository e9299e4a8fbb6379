#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <span>

#include "engine/jobs/job_handle.h"
#include "engine/jobs/transform_access.h"
#include "engine/jobs/transform_access_array.h"

namespace Engine {

/// A job that `ParallelForTransform` can run: copyable, with `Execute(int index, TransformAccess&)`.
template <class Job>
concept TransformJob = std::copy_constructible<Job> &&
                       requires(Job& job, int index, TransformAccess& transform) { job.Execute(index, transform); };

/// Runs a job once for every live transform of an array, spread over worker threads.
///
/// Scheduling copies each transform's state into a flat array while the main thread waits; the
/// workers run `Execute` on that copy only and never touch the scene graph meanwhile;
/// `JobHandle::Complete` waits and writes the changes back, again while the main thread waits. The
/// copying and writing back are spread over the job's threads too, each transform touched by one
/// thread (the writing back stays on the main thread when a transform appears twice or one is an
/// ancestor of another). Each index runs exactly once, in batches that each
/// work on their own copy of the job; a job that touches only its own index (and reads shared
/// data) gives the same results on any number of threads. Transforms destroyed before scheduling
/// are skipped. Schedule and complete within one frame.
class ParallelForTransform {
 public:
  /// As many threads as the machine offers.
  static constexpr int AllThreads = 0;

  /// Starts the job on up to maxThreads threads (1: the calling thread alone, when it completes).
  /// Throws InvalidOperationError for an array that is not created, ArgumentOutOfRangeError for a
  /// negative thread count.
  template <TransformJob Job>
  static JobHandle Schedule(const Job& job, const TransformAccessArray& transforms, int maxThreads = AllThreads) {
    return Start(
        [job](std::span<TransformAccess> accesses, std::span<const int> indices) {
          Job batch = job;
          for (std::size_t k = 0; k < accesses.size(); ++k) batch.Execute(indices[k], accesses[k]);
        },
        transforms, maxThreads);
  }

  /// One batch: consecutive transform copies and the array index of each.
  using BatchBody = std::function<void(std::span<TransformAccess>, std::span<const int>)>;

 private:
  static JobHandle Start(BatchBody body, const TransformAccessArray& transforms, int maxThreads);
};

}  // namespace Engine
