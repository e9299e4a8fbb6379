/*
 * Runs FramerateFreezer frame by frame with chosen delta times and checks the Info lines it logs,
 * for a positive count, for zero and negative counts, and for a frame of no length.
 */
#include "framework/framerate_freezer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "support/runtime_fixture.h"

using Orvane::FramerateFreezer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

namespace {

class FramerateFreezerTest : public TestSupport::RuntimeFixture {
 public:
  FramerateFreezer& Freezer(int numberForSum) {
    auto& freezer = TestScene().CreateObject("Freezer").AddComponent<FramerateFreezer>();
    freezer.NumberForSum = numberForSum;
    return freezer;
  }
};

TEST_F(FramerateFreezerTest, LogsDeltaLoopTimeAndFrameRateEachFrame) {
  Freezer(10);
  Log.Clear();
  Frames(1, 0.25f);

  // At 0.25 sec. the rate is 1 / 0.25 = 4. The sum's duration is measured, so only its format can
  // be matched.
  EXPECT_THAT(Log.Texts(Engine::LogLevel::Info),
              ElementsAre("Frame delta time ~ 0.25 sec.", MatchesRegex("Time allocated for sum ~ [0-9.e+-]+ sec\\."),
                          "Approximate FPS ~ 4"));
  Frames(1, 0.5f);
  // The log is not cleared in between: three lines per frame make six.
  EXPECT_EQ(Log.Texts(Engine::LogLevel::Info).size(), 6u);
  EXPECT_EQ(Log.Texts(Engine::LogLevel::Info).back(), "Approximate FPS ~ 2");
}

TEST_F(FramerateFreezerTest, DoesNothingForZeroOrNegativeCounts) {
  Freezer(0);
  Freezer(-5);
  Log.Clear();
  Frames(2);
  EXPECT_THAT(Log.Lines(), IsEmpty());
}

TEST_F(FramerateFreezerTest, AStoppedClockReportsAnInfiniteFrameRate) {
  Freezer(1);
  Log.Clear();
  // A zero delta is not special-cased in the output; the rate reads "inf".
  Frames(1, 0.0f);
  EXPECT_EQ(Log.Texts(Engine::LogLevel::Info).back(), "Approximate FPS ~ inf");
}

}  // namespace
