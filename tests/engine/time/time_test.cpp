/*
 * Checks how many fixed steps run for a frame of a given length.
 */
#include "engine/time/time.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/hook_journal_fixture.h"
#include "support/hook_recorder.h"

using namespace Engine;
using TestSupport::HookRecorder;

namespace {

class TimeTest : public TestSupport::HookJournalFixture {};

TEST_F(TimeTest, FixedStepsFollowScaledTime) {
  HookRecorder& recorder = AddRecorder(TestScene().CreateObject("Object"));
  // Runs a zero-length frame first; the clear then drops its hooks, so the count covers the 0.05
  // frame alone.
  Frames(1, 0.0f);
  Journal.clear();
  Frames(1, 0.05f);  // two steps of 0.02 are due, the third is not
  EXPECT_EQ(std::count(Journal.begin(), Journal.end(), "R:fixed"), 2);
  (void)recorder;
}

}  // namespace
