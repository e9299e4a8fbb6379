/*
 * Renders the game's sound effects, music loop and help calls as float buffers at SampleRate. A
 * sound function fills its samples from filtered noise, from enveloped partials added by AddTone,
 * or from resonated buzz, then scales the result with NormalizePeak. Jet and Crackle also render
 * LoopFadeSeconds extra, which MakeSeamlessLoop folds into the start. Random draws are part of the
 * sound: adding, dropping or moving one changes every value after it, and with it any comparison
 * by sample.
 */
#pragma once

// The game's sounds made the straightforward way, sample by sample with `sin` and `exp`: what the
// shipped synthesis must match to the ear, and the pace it is measured against.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "content/sounds/music_loop.h"
#include "content/sounds/sound_effects.h"
#include "content/sounds/sound_shaping.h"

namespace SoundReference {

using Content::Sounds::SampleRate;
using Content::Sounds::SamplesFor;
using Content::Sounds::SynthRandom;

inline double Seconds(std::size_t index) { return static_cast<double>(index) / SampleRate; }

// Multiplies a linear rise, an exponential fall and a linear fade, with all times in seconds. With
// length 1, attack 0.1, decay 0.5 and release 0.1, t 0.05 gives 0.5 and t 0.6 gives exp(-1). Decay
// is the time to fall to 1/e and must not be zero.
inline float NoteEnvelope(double t, double length, double attack, double decay, double release) {
  if (t < 0.0 || t >= length) return 0.0f;
  // An attack of zero means full level from the first sample; without the test, t 0 would divide
  // zero by zero.
  const double rise = attack > 0.0 ? std::min(t / attack, 1.0) : 1.0;
  // The fall is held at 1 until the attack is over, so the rise is not dulled by it.
  const double fall = std::exp(-std::max(t - attack, 0.0) / decay);
  const double fade = release > 0.0 ? std::min((length - t) / release, 1.0) : 1.0;
  return static_cast<float>(rise * fall * fade);
}

// A one-pole low-pass whose state carries over between samples, so each filtered stream needs its
// own instance.
class LowPass {
 public:
  float Step(float input, float cutoffHertz) {
    // Worked out on every call, so the cutoff may change from sample to sample, as it does in
    // Splash. It stays below 1, so the state moves towards the input and never overshoots it.
    const float coefficient = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * cutoffHertz / SampleRate);
    _state += coefficient * (input - _state);
    return _state;
  }

 private:
  float _state = 0.0f;
};

// Adds to what the buffer holds instead of replacing it, which lets notes overlap and chords build
// up.
inline void AddTone(std::vector<float>& into, double start, double length, double frequency, float amplitude,
                    double attack, double decay, double release) {
  const std::size_t first = SamplesFor(start);
  // A note running past the buffer is cut there, and one starting beyond the end adds nothing,
  // because last is then below first.
  const std::size_t last = std::min(into.size(), first + SamplesFor(length));
  const double phaseStep = 2.0 * std::numbers::pi * frequency / SampleRate;
  for (std::size_t index = first; index < last; ++index) {
    const double t = static_cast<double>(index - first) / SampleRate;
    // Counted from the note's own first sample, so every note starts at a zero of the sine and
    // without a click.
    const double phase = phaseStep * static_cast<double>(index - first);
    const double wave = std::sin(phase) + 0.3 * std::sin(2.0 * phase) + 0.1 * std::sin(3.0 * phase);
    into[index] += amplitude * NoteEnvelope(t, length, attack, decay, release) * static_cast<float>(wave);
  }
}

constexpr double LoopFadeSeconds = 0.1;

// The sines make exactly 3 and 7 turns in loopSeconds, so the level at the loop's end meets the
// level at its start. It stays between 0.6 and 1.0.
inline float Swell(double t, double loopSeconds) {
  const double base = 2.0 * std::numbers::pi / loopSeconds;
  return static_cast<float>(0.8 + 0.12 * std::sin(3.0 * base * t) + 0.08 * std::sin(7.0 * base * t + 1.0));
}

inline std::vector<float> Jet(std::uint32_t seed) {
  SynthRandom random(seed);
  LowPass upper;
  LowPass lower;
  std::vector<float> samples(SamplesFor(Content::Sounds::JetSeconds + LoopFadeSeconds));
  for (std::size_t index = 0; index < samples.size(); ++index) {
    const float noise = random.Bipolar();
    // Both filters take the same noise value, so subtracting leaves the band between about 400 and
    // 3500 Hz. Separate draws would not cancel the lows.
    const float band = upper.Step(noise, 3500.0f) - lower.Step(noise, 400.0f);
    samples[index] = band * Swell(Seconds(index), Content::Sounds::JetSeconds);
  }
  // The extra tail has the same swell as the head it is blended with, because Swell repeats after
  // JetSeconds.
  std::vector<float> loop = Content::Sounds::MakeSeamlessLoop(samples, SamplesFor(LoopFadeSeconds));
  Content::Sounds::NormalizePeak(loop, 0.6f);
  return loop;
}

inline std::vector<float> Crackle(std::uint32_t seed) {
  SynthRandom random(seed);
  LowPass popTone;
  std::vector<float> samples(SamplesFor(Content::Sounds::CrackleSeconds + LoopFadeSeconds));
  float brown = 0.0f;
  float pop = 0.0f;
  float popDecay = 0.0f;
  constexpr float PopsPerSecond = 14.0f;
  for (float& sample : samples) {
    // The factor 0.997 keeps pulling the running sum back to zero, so the rumble cannot wander
    // off.
    brown = 0.997f * brown + 0.03f * random.Bipolar();
    if (random.Unit() < PopsPerSecond / SampleRate) {
      pop = (0.4f + 0.6f * random.Unit()) * (random.Unit() < 0.5f ? -1.0f : 1.0f);
      // The decay time lies between 1 and 5 ms, turned into a factor per sample. A new pop
      // replaces the one still dying away.
      popDecay = std::exp(-1.0f / ((0.001f + 0.004f * random.Unit()) * SampleRate));
    }
    // Runs between pops too, so the filter rings out smoothly and the noise draw is taken on every
    // sample.
    const float popSample = popTone.Step(pop * random.Bipolar(), 6000.0f);
    pop *= popDecay;
    sample = 0.5f * brown + popSample;
  }
  std::vector<float> loop = Content::Sounds::MakeSeamlessLoop(samples, SamplesFor(LoopFadeSeconds));
  Content::Sounds::NormalizePeak(loop, 0.7f);
  return loop;
}

inline std::vector<float> Splash(std::uint32_t seed) {
  using Content::Sounds::SplashSeconds;
  SynthRandom random(seed);
  LowPass filter;
  std::vector<float> samples(SamplesFor(SplashSeconds));
  for (std::size_t index = 0; index < samples.size(); ++index) {
    const double t = Seconds(index);
    // The cutoff drops from 9000 Hz towards 250 Hz, so the splash starts bright and turns dull;
    // after 0.15 s it is about 3470 Hz.
    const auto cutoff = static_cast<float>(250.0 + 8750.0 * std::exp(-t / 0.15));
    samples[index] = filter.Step(random.Bipolar(), cutoff) * NoteEnvelope(t, SplashSeconds, 0.005, 0.18, 0.05);
  }
  Content::Sounds::NormalizePeak(samples, 0.8f);
  return samples;
}

inline std::vector<float> Click(std::uint32_t seed) {
  using Content::Sounds::ClickSeconds;
  // The seed only shifts the pitch around 1800 Hz; the click has no noise.
  const double frequency = 1800.0 + 100.0 * SynthRandom(seed).Bipolar();
  std::vector<float> samples(SamplesFor(ClickSeconds));
  for (std::size_t index = 0; index < samples.size(); ++index) {
    const double t = Seconds(index);
    samples[index] = static_cast<float>(std::sin(2.0 * std::numbers::pi * frequency * t)) *
                     NoteEnvelope(t, ClickSeconds, 0.0005, 0.006, 0.005);
  }
  Content::Sounds::NormalizePeak(samples, 0.6f);
  return samples;
}

inline std::vector<float> Victory(std::uint32_t seed) {
  using Content::Sounds::VictorySeconds;
  SynthRandom random(seed);
  std::vector<float> samples(SamplesFor(VictorySeconds));
  constexpr int Notes[] = {72, 76, 79, 84};
  constexpr double Spacing = 0.14;
  for (int step = 0; step < 4; ++step) {
    const double start = step * Spacing;
    const float amplitude = 0.8f + 0.1f * random.Unit();
    // Each note lasts to the end of the buffer, so all four ring together and share the final
    // fade. The last starts at 0.42 s and decays more slowly.
    AddTone(samples, start, VictorySeconds - start, Content::Sounds::NoteFrequency(Notes[step]), amplitude, 0.004,
            step == 3 ? 0.45 : 0.2, 0.1);
  }
  Content::Sounds::NormalizePeak(samples, 0.8f);
  return samples;
}

inline std::vector<float> Defeat(std::uint32_t seed) {
  using Content::Sounds::DefeatSeconds;
  SynthRandom random(seed);
  std::vector<float> samples(SamplesFor(DefeatSeconds));
  constexpr int Notes[] = {67, 63, 62, 60};
  constexpr double Starts[] = {0.0, 0.4, 0.8, 1.2};
  for (int step = 0; step < 4; ++step) {
    // Notes last 0.5 s but start 0.4 s apart, so the 0.1 s release of one overlaps the start of
    // the next. The last takes what remains.
    const double length = step == 3 ? DefeatSeconds - Starts[step] : 0.5;
    const float amplitude = 0.8f + 0.1f * random.Unit();
    AddTone(samples, Starts[step], length, Content::Sounds::NoteFrequency(Notes[step]), amplitude, 0.02,
            step == 3 ? 0.6 : 0.3, 0.1);
  }
  Content::Sounds::NormalizePeak(samples, 0.8f);
  return samples;
}

inline std::vector<float> MusicLoop(std::uint32_t seed) {
  using Content::Sounds::NoteFrequency;
  constexpr double Beat = 60.0 / Content::Sounds::MusicBeatsPerMinute;
  struct Chord {
    int Root;
    int Triad[3];
  };
  constexpr Chord Progression[Content::Sounds::MusicBars] = {
      {48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}}};
  SynthRandom random(seed);
  std::vector<float> samples(SamplesFor(Content::Sounds::MusicSeconds));
  for (int bar = 0; bar < Content::Sounds::MusicBars; ++bar) {
    const Chord& chord = Progression[bar];
    const double barStart = bar * 4 * Beat;
    for (int half = 0; half < 2; ++half) {
      for (int note : chord.Triad) {
        // Chords, bass and eighths all stop slightly before their slot ends, so no note rings into
        // the next bar.
        AddTone(samples, barStart + half * 2 * Beat, 2 * Beat - 0.02, NoteFrequency(note), 0.18f, 0.03, 0.7, 0.15);
      }
    }
    for (int beat = 0; beat < 4; ++beat) {
      const float accent = beat % 2 == 0 ? 0.5f : 0.38f;
      AddTone(samples, barStart + beat * Beat, Beat - 0.02, NoteFrequency(chord.Root - 12), accent, 0.01, 0.25, 0.06);
    }
    for (int eighth = 0; eighth < 8; ++eighth) {
      // Steps through the triad an octave up and restarts in each bar: the first bar plays 72, 76,
      // 79, 72, 76, 79, 72, 76.
      const int note = chord.Triad[eighth % 3] + 12;
      const float amplitude = 0.07f + 0.03f * random.Unit();
      AddTone(samples, barStart + eighth * Beat / 2, Beat / 2 - 0.01, NoteFrequency(note), amplitude, 0.005, 0.12,
              0.04);
    }
  }
  Content::Sounds::NormalizePeak(samples, 0.7f);
  return samples;
}

/// The help calls, "Help Call 1" to "Help Call 4" in order.
inline std::vector<std::vector<float>> HelpCalls() {
  // The centre frequencies in Hz of the two resonances that make the vowel.
  struct Vowel {
    double First;
    double Second;
  };
  constexpr Vowel Eh{530, 1840};
  constexpr Vowel Ah{750, 1220};
  constexpr Vowel Oh{570, 900};
  constexpr Vowel Ee{300, 2250};
  struct CallPlan {
    double Seconds;
    double StartPitch;
    double PeakPitch;
    double EndPitch;
    Vowel From;
    Vowel To;
  };
  constexpr CallPlan Calls[] = {
      {0.55, 260, 340, 230, Eh, Ah},
      {0.45, 300, 390, 280, Ee, Eh},
      {0.65, 230, 310, 190, Ah, Oh},
      {0.5, 330, 420, 300, Eh, Oh},
  };
  // A two-pole resonator fed by its own last two outputs. A narrower bandwidth brings the radius
  // nearer to 1 and rings longer; a positive bandwidth keeps it below 1, so the ringing dies out.
  struct Resonator {
    double Last = 0;
    double BeforeLast = 0;
    float Step(float input, double centre, double bandwidth) {
      const double radius = std::exp(-std::numbers::pi * bandwidth / SampleRate);
      const double angle = 2.0 * std::numbers::pi * centre / SampleRate;
      const double output =
          (1.0 - radius) * input + 2.0 * radius * std::cos(angle) * Last - radius * radius * BeforeLast;
      BeforeLast = Last;
      Last = output;
      return static_cast<float>(output);
    }
  };
  const auto mix = [](double from, double to, double amount) { return from + (to - from) * amount; };
  // Rises along a quarter sine to the peak at 35% of the call, then falls in a straight line. The
  // first call goes from 260 to 340 Hz, is at 285 Hz at progress 0.675 and ends at 230 Hz.
  const auto pitchAt = [&](const CallPlan& call, double progress) {
    constexpr double PeakAt = 0.35;
    if (progress < PeakAt)
      return mix(call.StartPitch, call.PeakPitch, std::sin(0.5 * std::numbers::pi * progress / PeakAt));
    return mix(call.PeakPitch, call.EndPitch, (progress - PeakAt) / (1.0 - PeakAt));
  };
  std::vector<std::vector<float>> calls;
  constexpr std::uint32_t Seed = 41;
  for (std::size_t callIndex = 0; callIndex < std::size(Calls); ++callIndex) {
    const CallPlan& call = Calls[callIndex];
    // Each call has its own seed, 41 to 44, so changing one call's length leaves the others'
    // breath noise alone.
    SynthRandom breath(Seed + static_cast<std::uint32_t>(callIndex));
    Resonator first;
    Resonator second;
    std::vector<float> samples(SamplesFor(call.Seconds));
    double phase = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
      const double t = static_cast<double>(index) / SampleRate;
      const double progress = t / call.Seconds;
      const double pitch = pitchAt(call, progress) * (1.0 + 0.012 * std::sin(2.0 * std::numbers::pi * 5.5 * t));
      // The phase, in turns, is summed because the pitch keeps changing; pitch times t would make
      // it jump.
      phase += pitch / SampleRate;
      phase -= std::floor(phase);
      const auto buzz = static_cast<float>(1.0 - 2.0 * phase) + 0.15f * breath.Bipolar();
      // The vowel reaches its target at progress 0.625 and holds it from there.
      const double sweep = std::min(1.0, progress * 1.6);
      const float voiced = first.Step(buzz, mix(call.From.First, call.To.First, sweep), 90) +
                           0.6f * second.Step(buzz, mix(call.From.Second, call.To.Second, sweep), 140);
      samples[index] = voiced * NoteEnvelope(t, call.Seconds, 0.04, 0.6, 0.12);
    }
    Content::Sounds::NormalizePeak(samples, 0.75f);
    calls.push_back(std::move(samples));
  }
  return calls;
}

}  // namespace SoundReference
