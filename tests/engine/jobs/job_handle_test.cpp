/*
 * Checks that a JobHandle waits for its job exactly once, whether through Complete, by going out
 * of scope or by being assigned over. CountingJob stands in for real work and records each wait in
 * a counter owned by the test, which therefore has to outlive the handle.
 */
#include "engine/jobs/job_handle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "support/log_capture.h"

using namespace Engine;
using ::testing::ElementsAre;

namespace {

/// Counts its waits and can fail.
class CountingJob : public Detail::PendingJob {
 public:
  CountingJob(int& waits, bool fails) : _waits(waits), _fails(fails) {}
  void Wait() override {
    // Counted before the throw, so a failing wait is recorded too.
    ++_waits;
    if (_fails) throw std::runtime_error("job failed");
  }

 private:
  int& _waits;
  bool _fails;
};

TEST(JobHandleTest, CompletesOnceAndOnlyOnce) {
  int waits = 0;
  JobHandle handle(std::make_unique<CountingJob>(waits, false));
  EXPECT_FALSE(handle.IsCompleted());
  handle.Complete();
  handle.Complete();
  EXPECT_EQ(waits, 1);
  EXPECT_TRUE(handle.IsCompleted());
  // A handle without a job has nothing to wait for and counts as completed.
  EXPECT_TRUE(JobHandle().IsCompleted());
}

TEST(JobHandleTest, DroppedHandleCompletesItsJobWithAWarning) {
  TestSupport::LogCapture log;
  int waits = 0;
  { JobHandle dropped(std::make_unique<CountingJob>(waits, false)); }
  EXPECT_EQ(waits, 1);
  EXPECT_THAT(log.Warnings(), ElementsAre("A job handle went away before Complete(); the job was completed then."));

  { JobHandle failing(std::make_unique<CountingJob>(waits, true)); }
  // The failure of a dropped job goes to the error log with its message instead of leaving the
  // scope as an exception.
  EXPECT_THAT(log.Errors(), ElementsAre("job failed"));
}

TEST(JobHandleTest, AssigningOverAHandleCompletesItsJobFirst) {
  int first = 0;
  int second = 0;
  JobHandle handle(std::make_unique<CountingJob>(first, false));
  handle = JobHandle(std::make_unique<CountingJob>(second, false));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  handle.Complete();
  EXPECT_EQ(second, 1);
}

}  // namespace
