/*
 * Checks the stepped generators, which advance one sample at a time, against the closed formulas
 * they stand in for. Each test walks both side by side over many samples, since errors in stepping
 * build up and a short run would not show them. Expected values are computed afresh from the
 * sample index, so they carry no such error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "content/sounds/exponential_decay.h"
#include "content/sounds/note_envelope.h"
#include "content/sounds/phasor.h"
#include "content/sounds/reference_synthesis.h"

namespace {

using Content::Sounds::SampleRate;

TEST(PhasorTest, StaysOnTheAngleItStepsThroughForMinutesOfSamples) {
  const struct {
    double Start;
    double Step;
  } cases[] = {{0.0, 2.0 * std::numbers::pi * 440.0 / SampleRate}, {1.0, 1e-5}, {-2.5, 3.0}};
  // The cases cover an ordinary 440 Hz tone, a step so small that the angle hardly moves, and a
  // negative start with a step of nearly half a turn.
  for (const auto& turn : cases) {
    SCOPED_TRACE(turn.Step);
    Content::Sounds::Phasor phasor(turn.Start, turn.Step);
    double worst = 0.0;
    for (int index = 0; index < 3'000'000; ++index) {
      const double angle = turn.Start + turn.Step * index;
      worst = std::max({worst, std::fabs(phasor.Sin() - std::sin(angle)), std::fabs(phasor.Cos() - std::cos(angle))});
      phasor.Advance();
    }
    EXPECT_LT(worst, 1e-9);
  }
}

TEST(ExponentialDecayTest, FollowsExpFromItsStart) {
  Content::Sounds::ExponentialDecay decay(0.15, 0.25);
  for (int index = 0; index < 5 * SampleRate; ++index) {
    const double expected = std::exp(-(0.25 + static_cast<double>(index) / SampleRate) / 0.15);
    // The tolerance is relative because the value shrinks to about exp(-35) by the end, where a
    // fixed one would accept anything.
    ASSERT_NEAR(decay.Value(), expected, 1e-10 * expected) << "sample " << index;
    decay.Advance();
  }
}

TEST(NoteEnvelopeTest, MatchesTheClosedFormAtEverySample) {
  const struct {
    double Length;
    double Attack;
    double Decay;
    double Release;
  } shapes[] = {
      {1.0, 0.1, 0.5, 0.1},          // the plain shape
      {0.04, 0.0005, 0.006, 0.005},  // a tick: almost all fall
      {0.5, 0.0, 0.3, 0.0},          // no rise and no fade
      {0.2, 0.5, 0.1, 0.3},          // cut off before the rise is over
      {1.23, 0.03, 0.7, 0.15},       // a chord of the music
  };
  // In the fourth shape the rise gets no further than 0.2 / 0.5 = 0.4 and the release is longer
  // than the note, so rise and fade overlap throughout.
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.Length);
    Content::Sounds::NoteEnvelope envelope(shape.Length, shape.Attack, shape.Decay, shape.Release);
    // Runs 0.01 s past the note's end to check that the envelope stays at zero there.
    const long samples = std::lround((shape.Length + 0.01) * SampleRate);
    for (long index = 0; index < samples; ++index) {
      const float expected = SoundReference::NoteEnvelope(static_cast<double>(index) / SampleRate, shape.Length,
                                                          shape.Attack, shape.Decay, shape.Release);
      ASSERT_NEAR(envelope.Next(), expected, 1e-6f) << "sample " << index;
    }
  }
}

}  // namespace
