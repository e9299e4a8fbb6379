/*
 * Checks how a clip derives its length from its samples and which shapes its constructor refuses.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/errors.h"

using namespace Engine;

namespace {

// Samples count every channel: 48000 values in 2 channels are 24000 frames, or 0.5 seconds at
// 48000 per second. In mono, 44100 / 22050 gives 2 seconds.
TEST(AudioClipTest, LengthIsFramesOverSampleRate) {
  const AudioClip stereo("Stereo", 2, 48000, std::vector<float>(48000, 0.0f));
  EXPECT_EQ(stereo.Frames(), 24000);
  EXPECT_FLOAT_EQ(stereo.Length(), 0.5f);
  const AudioClip mono("Mono", 1, 22050, std::vector<float>(44100, 0.0f));
  EXPECT_FLOAT_EQ(mono.Length(), 2.0f);
  EXPECT_EQ(mono.Samples().size(), 44100u);
}

// Refused in turn: three channels, a rate of zero, and three samples that do not divide into two
// channels.
TEST(AudioClipTest, BadShapesAreRefused) {
  EXPECT_THROW(AudioClip("A", 3, 48000, {}), ArgumentOutOfRangeError);
  EXPECT_THROW(AudioClip("A", 1, 0, {}), ArgumentOutOfRangeError);
  EXPECT_THROW(AudioClip("A", 2, 48000, {0.0f, 0.0f, 0.0f}), ArgumentOutOfRangeError);
}

}  // namespace
