/*
 * Provides the shared steps of sound synthesis: seeded noise, filtering, mixing notes into a
 * buffer, closing loops and setting the level. Notes add to what the buffer holds, so they may
 * overlap, and the peak is scaled once the mix is complete.
 */
#include "content/sounds/sound_shaping.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/sounds/note_envelope.h"
#include "content/sounds/phasor.h"

namespace Content::Sounds {

std::size_t SamplesFor(double seconds) { return static_cast<std::size_t>(std::llround(seconds * SampleRate)); }

float SynthRandom::Unit() {
  _state += 0x9E3779B97F4A7C15ull;
  std::uint64_t mixed = _state;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
  mixed ^= mixed >> 31;
  // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and rounding
  // never yields 1.
  return static_cast<float>(mixed >> 40) / static_cast<float>(1u << 24);
}

void OnePoleLowPass::SetCutoff(float cutoffHertz) {
  _coefficient = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * cutoffHertz / SampleRate);
}

double NoteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

void AddTone(std::vector<float>& into, double start, double length, double frequency, float amplitude, double attack,
             double decay, double release) {
  const std::size_t first = SamplesFor(start);
  // A note that starts past the end gets `last` below `first`, and the loop does not run.
  const std::size_t last = std::min(into.size(), first + SamplesFor(length));
  Phasor fundamental = Phasor::AtFrequency(frequency);
  NoteEnvelope envelope(length, attack, decay, release);
  for (std::size_t index = first; index < last; ++index) {
    // The harmonics follow from the fundamental: sin 2x = 2 sin x cos x, sin 3x = 3 sin x − 4 sin³ x.
    const double sin = fundamental.Sin();
    const double wave = sin + 0.3 * (2.0 * sin * fundamental.Cos()) + 0.1 * (sin * (3.0 - 4.0 * sin * sin));
    into[index] += amplitude * envelope.Next() * static_cast<float>(wave);
    fundamental.Advance();
  }
}

std::vector<float> MakeSeamlessLoop(const std::vector<float>& samples, std::size_t fadeSamples) {
  // The input must hold at least twice `fadeSamples`: the subtraction is unsigned, and the fade
  // writes that many samples into the loop.
  const std::size_t loopSamples = samples.size() - fadeSamples;
  std::vector<float> loop(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(loopSamples));
  for (std::size_t index = 0; index < fadeSamples; ++index) {
    // Equal-power fade: the head comes in as the tail (what follows the loop's end) goes out.
    const double in = static_cast<double>(index) / static_cast<double>(fadeSamples);
    // At index 0 the result is exactly `samples[loopSamples]`, the sample that followed the loop's
    // last one, so the wrap continues the original signal.
    loop[index] =
        static_cast<float>(samples[index] * std::sqrt(in) + samples[loopSamples + index] * std::sqrt(1.0 - in));
  }
  return loop;
}

void NormalizePeak(std::vector<float>& samples, float peak) {
  float loudest = 0.0f;
  for (float sample : samples) loudest = std::max(loudest, std::fabs(sample));
  // Silence would otherwise divide by zero.
  if (loudest == 0.0f) return;
  const float scale = peak / loudest;
  for (float& sample : samples) sample *= scale;
}

}  // namespace Content::Sounds
