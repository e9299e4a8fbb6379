/*
 * Sets the global post-processing profile and reads it back, to check that values outside their
 * ranges are clamped and that a new runtime starts from the defaults.
 */
#include "engine/render/post_processing_settings.h"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"

using namespace Engine;

namespace {

TEST(PostProcessingSettingsTest, ClampsValuesToTheirRanges) {
  PostProcessingProfile wild;
  wild.Exposure = -1;
  wild.BloomThreshold = -2;
  wild.BloomIntensity = -3;
  wild.BloomIterations = 40;
  wild.VignetteIntensity = 2;
  wild.VignetteSmoothness = 0;
  PostProcessingSettings::SetProfile(wild);
  const PostProcessingProfile& kept = PostProcessingSettings::Profile();
  EXPECT_EQ(kept.Exposure, 0);
  EXPECT_EQ(kept.BloomThreshold, 0);
  EXPECT_EQ(kept.BloomIntensity, 0);
  EXPECT_EQ(kept.BloomIterations, 8);
  EXPECT_EQ(kept.VignetteIntensity, 1);
  EXPECT_EQ(kept.VignetteSmoothness, 0.01f);
  // The local profile was not clamped, so this changes one field and tests the lower end of a
  // range that runs from 1 to 8.
  wild.BloomIterations = 0;
  PostProcessingSettings::SetProfile(wild);
  EXPECT_EQ(PostProcessingSettings::Profile().BloomIterations, 1);
  // The profile is shared by the whole process and would otherwise carry over into later tests.
  PostProcessingSettings::Reset();
}

TEST(PostProcessingSettingsTest, EachRuntimeStartsWithTheDefaultOff) {
  PostProcessingProfile on;
  on.Enabled = true;
  on.Mapping = ToneMapping::Neutral;
  PostProcessingSettings::SetProfile(on);
  // Shows that the profile really differed before the runtime was made.
  EXPECT_EQ(PostProcessingSettings::Profile(), on);
  Runtime runtime;
  EXPECT_EQ(PostProcessingSettings::Profile(), PostProcessingProfile{});
  EXPECT_FALSE(PostProcessingSettings::Profile().Enabled);
}

}  // namespace
