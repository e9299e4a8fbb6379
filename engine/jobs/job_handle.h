#pragma once

#include <memory>

namespace Engine {

namespace Detail {
/// Work a handle waits for; each job kind implements it next to its scheduler.
class PendingJob {
 public:
  virtual ~PendingJob() = default;
  /// Blocks until the work is done, then applies its results (main thread). Rethrows what the work threw.
  virtual void Wait() = 0;
};
}  // namespace Detail

/// The running side of a scheduled job. Complete it within the frame it was scheduled in, on the
/// main thread: `Complete` waits for the workers and then applies the job's results. A handle that
/// goes away without `Complete` completes the job then, with a warning, so no work outlives it.
class JobHandle {
 public:
  JobHandle() = default;
  explicit JobHandle(std::unique_ptr<Detail::PendingJob> job) : _job(std::move(job)) {}
  JobHandle(const JobHandle&) = delete;
  JobHandle& operator=(const JobHandle&) = delete;
  JobHandle(JobHandle&& other) noexcept = default;
  /// Completes the job this handle held first.
  JobHandle& operator=(JobHandle&& other);
  ~JobHandle();

  /// Waits for the job and applies its results; later calls do nothing. An exception thrown by the
  /// job is rethrown here, and then none of its results are applied.
  void Complete();
  /// True once completed (or for a handle that never held a job).
  bool IsCompleted() const { return _job == nullptr; }

 private:
  std::unique_ptr<Detail::PendingJob> _job;
};

}  // namespace Engine
