/*
 * Checks an audio clip whose samples arrive through a future: its shape is known at once, and the
 * samples are taken and checked at the first call that needs them.
 */
#include <gtest/gtest.h>

#include <future>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/errors.h"

namespace {

using Engine::AudioClip;

TEST(ClipMadeLaterTest, KnowsItsLengthAtOnceAndItsSamplesOnceTheyCome) {
  std::promise<std::vector<float>> samples;
  // The length is 12000 frames at 24000 a second, half a second. The promise is still empty here,
  // so a clip that waited for its samples would hang.
  const AudioClip clip("Later", 2, 24000, 12000, samples.get_future());
  EXPECT_EQ(clip.Channels(), 2);
  EXPECT_EQ(clip.Frames(), 12000);
  EXPECT_FLOAT_EQ(clip.Length(), 0.5f);
  samples.set_value(std::vector<float>(24000, 0.25f));
  ASSERT_EQ(clip.Samples().size(), 24000u);
  EXPECT_EQ(clip.Data()->Frames(), 12000);
  EXPECT_EQ(clip.Samples()[23999], 0.25f);
  EXPECT_EQ(clip.Data().get(), clip.Data().get());  // taken once, then kept
}

TEST(ClipMadeLaterTest, ABadShapeIsRefusedAtOnceAndAWrongSampleCountWhenItComes) {
  // No samples ever come from this promise, so the refusal must rest on the shape alone.
  EXPECT_THROW(AudioClip("A", 3, 48000, 10, std::promise<std::vector<float>>().get_future()),
               Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(AudioClip("A", 1, 0, 10, std::promise<std::vector<float>>().get_future()),
               Engine::ArgumentOutOfRangeError);
  // Ten frames need 10 or 20 samples. The cases are one too few, half a frame too many and one
  // whole frame too many.
  const struct {
    int Channels;
    std::size_t Samples;
  } wrong[] = {{1, 9}, {2, 21}, {2, 22}};
  for (const auto& made : wrong) {
    SCOPED_TRACE(made.Samples);
    std::promise<std::vector<float>> samples;
    const AudioClip clip("A", made.Channels, 48000, 10, samples.get_future());
    samples.set_value(std::vector<float>(made.Samples, 0.0f));
    EXPECT_THROW(clip.Data(), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(clip.Data(), Engine::ArgumentOutOfRangeError);  // and stays refused
  }
}

TEST(ClipMadeLaterTest, AnErrorWhileMakingTheSamplesReachesTheFirstCallThatNeedsThem) {
  std::promise<std::vector<float>> samples;
  const AudioClip clip("A", 1, 48000, 10, samples.get_future());
  samples.set_exception(std::make_exception_ptr(std::runtime_error("out of noise")));
  EXPECT_THROW(clip.Samples(), std::runtime_error);
}

}  // namespace
