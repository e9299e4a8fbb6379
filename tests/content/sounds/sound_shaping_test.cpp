/*
 * Pins down, with small inputs worked out by hand, how a loop is joined, how a note's loudness
 * runs and how a peak is scaled.
 */
#include "content/sounds/sound_shaping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/sounds/note_envelope.h"

namespace {

TEST(SoundShapingTest, SeamlessLoopHeadContinuesFromTheTail) {
  std::vector<float> ramp;
  for (int index = 0; index < 14; ++index) ramp.push_back(static_cast<float>(index));
  // Fourteen samples with a fade of 4 leave 10. The head starts on sample 10, the one after the
  // loop's last, and from index 4 on nothing is blended.
  const std::vector<float> loop = Content::Sounds::MakeSeamlessLoop(ramp, 4);
  ASSERT_EQ(loop.size(), 10u);
  EXPECT_FLOAT_EQ(loop[0], 10.0f);  // what followed the loop's last sample
  EXPECT_FLOAT_EQ(loop[9], 9.0f);
  EXPECT_FLOAT_EQ(loop[4], 4.0f);
}

TEST(SoundShapingTest, NoteEnvelopeRisesFallsAndEndsAtZero) {
  // The loudness at `seconds` (a whole number of samples) into a note of one second.
  const auto at = [](double seconds) {
    // Next() moves the envelope on, so each query starts a fresh one and steps up to its sample.
    Content::Sounds::NoteEnvelope envelope(1.0, 0.1, 0.5, 0.1);
    for (long index = std::lround(seconds * Content::Sounds::SampleRate); index > 0; --index) envelope.Next();
    return envelope.Next();
  };
  EXPECT_EQ(at(0.0), 0.0f);
  EXPECT_FLOAT_EQ(at(0.05), 0.5f);
  EXPECT_FLOAT_EQ(at(0.1), 1.0f);
  EXPECT_NEAR(at(0.6), std::exp(-1.0f), 1e-6f);
  // The fall has run 0.85 s, or 1.7 decay times, and half of the release is left.
  EXPECT_NEAR(at(0.95), 0.5f * std::exp(-1.7f), 1e-6f);
  EXPECT_EQ(at(1.0), 0.0f);
  EXPECT_EQ(at(1.1), 0.0f);
}

TEST(SoundShapingTest, NormalizingScalesTheLoudestSampleToThePeakAndKeepsSilence) {
  std::vector<float> samples = {0.1f, -0.4f, 0.2f};
  Content::Sounds::NormalizePeak(samples, 0.8f);
  // The peak is taken by magnitude: -0.4 is the loudest, so everything doubles and signs stay.
  EXPECT_EQ(samples, (std::vector<float>{0.2f, -0.8f, 0.4f}));
  std::vector<float> silence(3, 0.0f);
  Content::Sounds::NormalizePeak(silence, 0.8f);
  EXPECT_EQ(silence, std::vector<float>(3, 0.0f));
}

}  // namespace
