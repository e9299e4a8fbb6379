#include "content/sounds/sound_shaping.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Content::Sounds {

std::size_t SamplesFor(double seconds) { return static_cast<std::size_t>(std::llround(seconds * SampleRate)); }

float SynthRandom::Unit() {
  _state += 0x9E3779B97F4A7C15ull;
  std::uint64_t mixed = _state;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
  mixed ^= mixed >> 31;
  return static_cast<float>(mixed >> 40) / static_cast<float>(1u << 24);
}

float OnePoleLowPass::Step(float input, float cutoffHertz) {
  const float coefficient = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * cutoffHertz / SampleRate);
  _state += coefficient * (input - _state);
  return _state;
}

double NoteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

float NoteEnvelope(double t, double length, double attack, double decay, double release) {
  if (t < 0.0 || t >= length) return 0.0f;
  const double rise = attack > 0.0 ? std::min(t / attack, 1.0) : 1.0;
  const double fall = std::exp(-std::max(t - attack, 0.0) / decay);
  const double fade = release > 0.0 ? std::min((length - t) / release, 1.0) : 1.0;
  return static_cast<float>(rise * fall * fade);
}

void AddTone(std::vector<float>& into, double start, double length, double frequency, float amplitude, double attack,
             double decay, double release) {
  const std::size_t first = SamplesFor(start);
  const std::size_t last = std::min(into.size(), first + SamplesFor(length));
  const double phaseStep = 2.0 * std::numbers::pi * frequency / SampleRate;
  for (std::size_t index = first; index < last; ++index) {
    const double t = static_cast<double>(index - first) / SampleRate;
    const double phase = phaseStep * static_cast<double>(index - first);
    const double wave = std::sin(phase) + 0.3 * std::sin(2.0 * phase) + 0.1 * std::sin(3.0 * phase);
    into[index] += amplitude * NoteEnvelope(t, length, attack, decay, release) * static_cast<float>(wave);
  }
}

std::vector<float> MakeSeamlessLoop(const std::vector<float>& samples, std::size_t fadeSamples) {
  const std::size_t loopSamples = samples.size() - fadeSamples;
  std::vector<float> loop(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(loopSamples));
  for (std::size_t index = 0; index < fadeSamples; ++index) {
    // Equal-power fade: the head comes in as the tail (what follows the loop's end) goes out.
    const double in = static_cast<double>(index) / static_cast<double>(fadeSamples);
    loop[index] =
        static_cast<float>(samples[index] * std::sqrt(in) + samples[loopSamples + index] * std::sqrt(1.0 - in));
  }
  return loop;
}

void NormalizePeak(std::vector<float>& samples, float peak) {
  float loudest = 0.0f;
  for (float sample : samples) loudest = std::max(loudest, std::fabs(sample));
  if (loudest == 0.0f) return;
  const float scale = peak / loudest;
  for (float& sample : samples) sample *= scale;
}

}  // namespace Content::Sounds
