/*
 * Every path that finishes a job goes through Complete, which empties the handle, so a job is
 * waited for at most once.
 */
#include "engine/jobs/job_handle.h"

#include <exception>

#include "engine/core/log.h"

namespace Engine {

JobHandle& JobHandle::operator=(JobHandle&& other) {
  if (this != &other) {
    Complete();
    _job = std::move(other._job);
  }
  return *this;
}

JobHandle::~JobHandle() {
  if (_job == nullptr) return;
  Log::Warning("A job handle went away before Complete(); the job was completed then.");
  try {
    Complete();
  } catch (const std::exception& error) {
    Log::Error(error.what());
  } catch (...) {
    Log::Error("Unknown exception in a job completed by its handle's destructor.");
  }
}

void JobHandle::Complete() {
  if (_job == nullptr) return;
  // Taken out first, so if Wait throws, the job is still freed and the handle already reads as
  // completed.
  const std::unique_ptr<Detail::PendingJob> job = std::move(_job);
  job->Wait();
}

}  // namespace Engine
