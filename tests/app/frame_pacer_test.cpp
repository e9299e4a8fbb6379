#include "app/frame_pacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(FramePacerTest, FixedStepFramesAreAllTheSameLengthAndNeverWait) {
  App::FramePacer pacer(App::FramePacing::FixedStep);
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(pacer.NextStepSeconds(), App::FramePacer::FixedStepSeconds);
    pacer.WaitForNextFrame(true);
  }
}

TEST(FramePacerTest, MeasuredStepsAreClampedToASaneRange) {
  struct Case {
    double Measured;
    float Expected;
  };
  for (const Case& test :
       {Case{0.016, 0.016f}, Case{0.0, 0.0f}, Case{-0.5, 0.0f}, Case{2.0, App::FramePacer::MaxStepSeconds},
        Case{std::numeric_limits<double>::quiet_NaN(), 0.0f},
        Case{std::numeric_limits<double>::infinity(), App::FramePacer::MaxStepSeconds}})
    EXPECT_EQ(App::FramePacer::ClampStep(test.Measured), test.Expected) << test.Measured;
}

TEST(FramePacerTest, TheFirstMeasuredFrameIsOneTargetFrameLong) {
  App::FramePacer pacer(App::FramePacing::VSync);
  EXPECT_FLOAT_EQ(pacer.NextStepSeconds(), static_cast<float>(1.0 / App::FramePacer::TargetFramesPerSecond));
  const float next = pacer.NextStepSeconds();
  EXPECT_GE(next, 0.0f);
  EXPECT_LE(next, App::FramePacer::MaxStepSeconds);
}

}  // namespace
