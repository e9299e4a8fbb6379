/*
 * Checks how long the game takes each frame to be and how long it waits between frames. A pacer is
 * built for one pacing mode; the window's state selects an activity, and mode and activity
 * together give the shortest frame time. Expected values come from the pacer's own constants, so
 * changing a constant does not break these tests.
 */
#include "app/frame_pacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(FramePacerTest, FixedStepFramesAreAllTheSameLengthAndNeverWait) {
  App::FramePacer pacer(App::FramePacing::FixedStep);
  for (int frame = 0; frame < 3; ++frame) {
    // The step is compared exactly, not approximately, because replays depend on equal steps.
    // Waiting as idle in between must not alter the next one.
    EXPECT_EQ(pacer.NextStepSeconds(), App::FramePacer::FixedStepSeconds);
    pacer.WaitForNextFrame(App::FrameActivity::Idle);
  }
}

TEST(FramePacerTest, MeasuredStepsAreClampedToASaneRange) {
  struct Case {
    double Measured;
    float Expected;
  };
  // A negative time becomes 0 and 2 seconds becomes the maximum. NaN needs a case of its own: it
  // compares false with every number, so a plain clamp could let it through.
  for (const Case& test :
       {Case{0.016, 0.016f}, Case{0.0, 0.0f}, Case{-0.5, 0.0f}, Case{2.0, App::FramePacer::MaxStepSeconds},
        Case{std::numeric_limits<double>::quiet_NaN(), 0.0f},
        Case{std::numeric_limits<double>::infinity(), App::FramePacer::MaxStepSeconds}})
    EXPECT_EQ(App::FramePacer::ClampStep(test.Measured), test.Expected) << test.Measured;
}

TEST(FramePacerTest, TheFirstMeasuredFrameIsOneTargetFrameLong) {
  App::FramePacer pacer(App::FramePacing::VSync);
  EXPECT_FLOAT_EQ(pacer.NextStepSeconds(), static_cast<float>(1.0 / App::FramePacer::TargetFramesPerSecond));
  // The second step is real elapsed time, so only its range can be checked.
  const float next = pacer.NextStepSeconds();
  EXPECT_GE(next, 0.0f);
  EXPECT_LE(next, App::FramePacer::MaxStepSeconds);
}

TEST(FramePacerTest, TheWindowsStateDecidesWhetherToPlayIdleOrSleep) {
  using App::FrameActivity;
  using App::FramePacing;
  struct Case {
    FramePacing Pacing;
    bool ApplicationPaused;
    bool WindowShown;
    FrameActivity Expected;
  };
  // A hidden window sleeps even when the game is not paused, while fixed-step runs play on
  // whatever the window does.
  for (const Case& test : {Case{FramePacing::VSync, false, true, FrameActivity::Play},
                           Case{FramePacing::VSync, true, true, FrameActivity::Idle},
                           Case{FramePacing::VSync, true, false, FrameActivity::Asleep},
                           Case{FramePacing::Sleep, false, true, FrameActivity::Play},
                           Case{FramePacing::Sleep, true, true, FrameActivity::Idle},
                           Case{FramePacing::Sleep, false, false, FrameActivity::Asleep},
                           Case{FramePacing::FixedStep, true, true, FrameActivity::Play},
                           Case{FramePacing::FixedStep, true, false, FrameActivity::Play}}) {
    const App::FramePacer pacer(test.Pacing);
    EXPECT_EQ(pacer.ActivityFor(test.ApplicationPaused, test.WindowShown), test.Expected)
        << static_cast<int>(test.Pacing) << " paused " << test.ApplicationPaused << " shown " << test.WindowShown;
  }
}

TEST(FramePacerTest, PausedAndHiddenWindowsTakeLongFramesAndPlayingOnesLeaveTheDisplayToPace) {
  using App::FrameActivity;
  using App::FramePacer;
  using App::FramePacing;
  struct Case {
    FramePacing Pacing;
    FrameActivity Activity;
    double Expected;
  };
  // With VSync the display sets the pace of play, so the minimum is 0; in Sleep mode the pacer
  // must wait a full target frame itself.
  for (const Case& test : {Case{FramePacing::VSync, FrameActivity::Play, 0.0},
                           Case{FramePacing::Sleep, FrameActivity::Play, 1.0 / FramePacer::TargetFramesPerSecond},
                           Case{FramePacing::VSync, FrameActivity::Idle, 1.0 / FramePacer::IdleFramesPerSecond},
                           Case{FramePacing::Sleep, FrameActivity::Idle, 1.0 / FramePacer::IdleFramesPerSecond},
                           Case{FramePacing::VSync, FrameActivity::Asleep, FramePacer::AsleepWaitSeconds},
                           Case{FramePacing::FixedStep, FrameActivity::Idle, 0.0}}) {
    EXPECT_DOUBLE_EQ(FramePacer(test.Pacing).MinimumFrameSeconds(test.Activity), test.Expected)
        << static_cast<int>(test.Pacing) << " " << static_cast<int>(test.Activity);
  }
}

TEST(FramePacerTest, AfterASuspendTheFirstFrameIsOneTargetFrameLongNotTheTimeAsleep) {
  App::FramePacer pacer(App::FramePacing::Sleep);
  // This call uses up the special first frame; without it the test would pass even if `Suspend`
  // did nothing.
  pacer.NextStepSeconds();
  pacer.Suspend();
  EXPECT_FLOAT_EQ(pacer.NextStepSeconds(), static_cast<float>(1.0 / App::FramePacer::TargetFramesPerSecond));
}

}  // namespace
