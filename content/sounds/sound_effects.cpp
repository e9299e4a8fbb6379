/*
 * Synthesizes six effects from seeded noise, decays and sine tones. The looping ones render a
 * little more than their length, and that surplus is blended into the head before the level is
 * set. The others end by their own envelopes and need no blending. Peak scaling comes last
 * throughout, so the levels used while mixing matter only relative to each other. Random draws
 * come from one sequence per call, so adding or reordering a draw changes the sound a seed gives.
 */
#include "content/sounds/sound_effects.h"

#include <cmath>

#include "content/sounds/exponential_decay.h"
#include "content/sounds/note_envelope.h"
#include "content/sounds/phasor.h"
#include "content/sounds/sound_shaping.h"

namespace Content::Sounds {
namespace {

/// Seconds cross-faded at the loop point of the looping effects.
constexpr double LoopFadeSeconds = 0.1;

/// A slow swell whose every component repeats a whole number of times in `loopSeconds`.
class Swell {
 public:
  // In a loop of 2 seconds these turn at 1.5 Hz and 3.5 Hz, so both are back at their starting
  // angle when the loop restarts.
  explicit Swell(double loopSeconds)
      : _slow(Phasor::AtFrequency(3.0 / loopSeconds)), _fast(Phasor::AtFrequency(7.0 / loopSeconds, 1.0)) {}

  /// The swell at the current sample; then moves on by one.
  float Next() {
    // The two sines together add at most 0.2 either way, which keeps the swell between 0.6 and
    // 1.0.
    const double value = 0.8 + 0.12 * _slow.Sin() + 0.08 * _fast.Sin();
    _slow.Advance();
    _fast.Advance();
    return static_cast<float>(value);
  }

 private:
  Phasor _slow;
  Phasor _fast;
};

}  // namespace

std::vector<float> Jet(std::uint32_t seed) {
  SynthRandom random(seed);
  OnePoleLowPass upper(3500.0f);
  OnePoleLowPass lower(400.0f);
  Swell swell(JetSeconds);
  // The extra 0.1 seconds are the tail that MakeSeamlessLoop uses up; the result is JetSeconds
  // long again.
  std::vector<float> samples(SamplesFor(JetSeconds + LoopFadeSeconds));
  for (float& sample : samples) {
    const float noise = random.Bipolar();
    // Both filters take the same noise value. Subtracting the 400 Hz output from the 3500 Hz one
    // leaves mostly what lies between the two cutoffs.
    const float band = upper.Step(noise) - lower.Step(noise);
    sample = band * swell.Next();
  }
  std::vector<float> loop = MakeSeamlessLoop(samples, SamplesFor(LoopFadeSeconds));
  NormalizePeak(loop, 0.6f);
  return loop;
}

std::vector<float> Crackle(std::uint32_t seed) {
  SynthRandom random(seed);
  OnePoleLowPass popTone(6000.0f);
  std::vector<float> samples(SamplesFor(CrackleSeconds + LoopFadeSeconds));
  float brown = 0.0f;
  float pop = 0.0f;
  float popDecay = 0.0f;
  constexpr float PopsPerSecond = 14.0f;
  for (float& sample : samples) {
    // A leaky sum of noise: the factor 0.997 lets old values die away, so the rumble cannot drift
    // off without limit.
    brown = 0.997f * brown + 0.03f * random.Bipolar();
    // The chance per sample is 14 / 48000, which averages 14 pops a second at irregular times. A
    // new pop replaces one still fading.
    if (random.Unit() < PopsPerSecond / SampleRate) {
      pop = (0.4f + 0.6f * random.Unit()) * (random.Unit() < 0.5f ? -1.0f : 1.0f);
      // The time constant is drawn between 1 and 5 ms and turned into a factor per sample, so the
      // loop below needs just a multiplication.
      popDecay = std::exp(-1.0f / ((0.001f + 0.004f * random.Unit()) * SampleRate));
    }
    const float popSample = popTone.Step(pop * random.Bipolar());
    pop *= popDecay;
    sample = 0.5f * brown + popSample;
  }
  std::vector<float> loop = MakeSeamlessLoop(samples, SamplesFor(LoopFadeSeconds));
  NormalizePeak(loop, 0.7f);
  return loop;
}

std::vector<float> Splash(std::uint32_t seed) {
  SynthRandom random(seed);
  // The filter closes from 9 kHz towards 250 Hz.
  ExponentialDecay closing(0.15);
  OnePoleLowPass filter(9000.0f);
  NoteEnvelope envelope(SplashSeconds, 0.005, 0.18, 0.05);
  std::vector<float> samples(SamplesFor(SplashSeconds));
  for (float& sample : samples) {
    // The cutoff starts at 250 + 8750 = 9000 Hz, the value the filter was built with, and nears
    // 250 Hz as the decay goes to 0.
    filter.SetCutoff(static_cast<float>(250.0 + 8750.0 * closing.Value()));
    closing.Advance();
    sample = filter.Step(random.Bipolar()) * envelope.Next();
  }
  NormalizePeak(samples, 0.8f);
  return samples;
}

std::vector<float> Click(std::uint32_t seed) {
  // A touch of seeded variation in the tick's pitch.
  Phasor tone = Phasor::AtFrequency(1800.0 + 100.0 * SynthRandom(seed).Bipolar());
  NoteEnvelope envelope(ClickSeconds, 0.0005, 0.006, 0.005);
  std::vector<float> samples(SamplesFor(ClickSeconds));
  for (float& sample : samples) {
    sample = static_cast<float>(tone.Sin()) * envelope.Next();
    tone.Advance();
  }
  NormalizePeak(samples, 0.6f);
  return samples;
}

std::vector<float> Victory(std::uint32_t seed) {
  SynthRandom random(seed);
  std::vector<float> samples(SamplesFor(VictorySeconds));
  constexpr int Notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
  constexpr double Spacing = 0.14;
  for (int step = 0; step < 4; ++step) {
    const double start = step * Spacing;
    const float amplitude = 0.8f + 0.1f * random.Unit();
    // Notes run to the end of the buffer and ring over each other; the last has the longest decay.
    AddTone(samples, start, VictorySeconds - start, NoteFrequency(Notes[step]), amplitude, 0.004,
            step == 3 ? 0.45 : 0.2, 0.1);
  }
  NormalizePeak(samples, 0.8f);
  return samples;
}

std::vector<float> Defeat(std::uint32_t seed) {
  SynthRandom random(seed);
  std::vector<float> samples(SamplesFor(DefeatSeconds));
  constexpr int Notes[] = {67, 63, 62, 60};  // G4 E♭4 D4 C4
  constexpr double Starts[] = {0.0, 0.4, 0.8, 1.2};
  for (int step = 0; step < 4; ++step) {
    // Notes start 0.4 seconds apart but last 0.5, so the 0.1 second release of one overlaps the
    // start of the next.
    const double length = step == 3 ? DefeatSeconds - Starts[step] : 0.5;
    const float amplitude = 0.8f + 0.1f * random.Unit();
    AddTone(samples, Starts[step], length, NoteFrequency(Notes[step]), amplitude, 0.02, step == 3 ? 0.6 : 0.3, 0.1);
  }
  NormalizePeak(samples, 0.8f);
  return samples;
}

}  // namespace Content::Sounds
