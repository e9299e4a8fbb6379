#pragma once

// Small building blocks of the game's synthesized sounds. Everything here is a pure function of
// its arguments; noise comes from a generator of our own so that a seed always gives the same sound.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Content::Sounds {

/// Every synthesized sound is mono at this rate.
inline constexpr int SampleRate = 48000;

/// Sample count of a duration in seconds.
std::size_t SamplesFor(double seconds);

/// A seeded noise generator (SplitMix64), independent of the game's shared generator.
class SynthRandom {
 public:
  explicit SynthRandom(std::uint32_t seed) : _state(seed) {}
  /// Uniform in [0, 1).
  float Unit();
  /// Uniform in [−1, 1).
  float Bipolar() { return 2.0f * Unit() - 1.0f; }

 private:
  std::uint64_t _state;
};

/// A one-pole low-pass filter; the cutoff may change from sample to sample.
class OnePoleLowPass {
 public:
  explicit OnePoleLowPass(float cutoffHertz) { SetCutoff(cutoffHertz); }

  void SetCutoff(float cutoffHertz);
  float Step(float input) {
    _state += _coefficient * (input - _state);
    return _state;
  }

 private:
  float _coefficient = 0.0f;
  float _state = 0.0f;
};

/// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteFrequency(int midiNote);

/// Adds a note of `length` seconds at `start` seconds into `into`: a sine with a little of its
/// second and third harmonics, under a NoteEnvelope. Samples past the end are dropped.
void AddTone(std::vector<float>& into, double start, double length, double frequency, float amplitude, double attack,
             double decay, double release);

/// Turns `samples` (the loop plus `fadeSamples` more) into a loop of the first part whose end runs
/// on into its start: the extra tail is cross-faded into the head.
std::vector<float> MakeSeamlessLoop(const std::vector<float>& samples, std::size_t fadeSamples);

/// Scales the samples so that the loudest one has magnitude `peak` (silence stays silence).
void NormalizePeak(std::vector<float>& samples, float peak);

}  // namespace Content::Sounds
