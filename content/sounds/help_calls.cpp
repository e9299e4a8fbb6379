#include "content/sounds/help_calls.h"

#include <cmath>
#include <functional>
#include <future>
#include <numbers>
#include <string>

#include "content/sounds/note_envelope.h"
#include "content/sounds/phasor.h"
#include "content/sounds/sound_shaping.h"
#include "engine/assets/asset_store.h"
#include "engine/core/random.h"
#include "engine/time/frame_routine.h"

namespace Content {
namespace {

constexpr const char* ClipPrefix = "Help Call ";

/// A vowel as its two lowest formants, in hertz.
struct Vowel {
  double First;
  double Second;
};
constexpr Vowel Eh{530, 1840};
constexpr Vowel Ah{750, 1220};
constexpr Vowel Oh{570, 900};
constexpr Vowel Ee{300, 2250};

/// One call: its length, its pitch at the start, top and end, and the vowels it sweeps through.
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

/// A two-pole resonator: rings at its centre frequency, so a buzz through it sounds like a vowel.
class Resonator {
 public:
  explicit Resonator(double bandwidth) : _radius(std::exp(-std::numbers::pi * bandwidth / Sounds::SampleRate)) {}

  /// `centreCos` is the cosine of the centre frequency's angle per sample.
  float Step(float input, double centreCos) {
    const double output = (1.0 - _radius) * input + 2.0 * _radius * centreCos * _last - _radius * _radius * _beforeLast;
    _beforeLast = _last;
    _last = output;
    return static_cast<float>(output);
  }

 private:
  double _radius;
  double _last = 0;
  double _beforeLast = 0;
};

double Mix(double from, double to, double amount) { return from + (to - from) * amount; }

/// Radians per sample of a frequency.
double AngleOf(double hertz) { return 2.0 * std::numbers::pi * hertz / Sounds::SampleRate; }

/// The cosine of a formant's angle per sample as it sweeps linearly from `from` to `to` hertz over
/// `sweepSeconds`, then stays.
class FormantSweep {
 public:
  FormantSweep(double from, double to, double sweepSeconds)
      : _sweep(AngleOf(from), AngleOf(to - from) / (sweepSeconds * Sounds::SampleRate)),
        _endCos(std::cos(AngleOf(to))) {}

  /// The cosine at `sweep` of the way (the current sample's); then moves on by one sample.
  double Next(double sweep) {
    const double cos = sweep < 1.0 ? _sweep.Cos() : _endCos;
    _sweep.Advance();
    return cos;
  }

 private:
  Sounds::Phasor _sweep;
  double _endCos;
};

/// The call's pitch, sample by sample: up to the peak over the first third (easing out along a
/// quarter sine), then straight down to the end.
class PitchCurve {
 public:
  static constexpr double PeakAt = 0.35;

  explicit PitchCurve(const CallPlan& call)
      : _call(call), _rise(0.0, 0.5 * std::numbers::pi / (PeakAt * call.Seconds * Sounds::SampleRate)) {}

  /// The pitch `progress` of the way through (the current sample's); then moves on by one sample.
  double Next(double progress) {
    const double pitch = progress < PeakAt ? Mix(_call.StartPitch, _call.PeakPitch, _rise.Sin())
                                           : Mix(_call.PeakPitch, _call.EndPitch, (progress - PeakAt) / (1.0 - PeakAt));
    _rise.Advance();
    return pitch;
  }

 private:
  const CallPlan& _call;
  Sounds::Phasor _rise;
};

std::vector<float> SynthesizeCall(const CallPlan& call, std::uint32_t seed) {
  // The vowel sweeps over the first 1/1.6 of the call.
  constexpr double SweepPace = 1.6;
  const double sweepSeconds = call.Seconds / SweepPace;
  Sounds::SynthRandom breath(seed);
  Resonator first(90);
  Resonator second(140);
  FormantSweep firstFormant(call.From.First, call.To.First, sweepSeconds);
  FormantSweep secondFormant(call.From.Second, call.To.Second, sweepSeconds);
  PitchCurve pitchCurve(call);
  // A slight wobble keeps the pitch from sounding like a machine.
  Sounds::Phasor wobble = Sounds::Phasor::AtFrequency(5.5);
  Sounds::NoteEnvelope envelope(call.Seconds, 0.04, 0.6, 0.12);
  std::vector<float> samples(Sounds::SamplesFor(call.Seconds));
  double phase = 0;
  for (std::size_t index = 0; index < samples.size(); ++index) {
    const double t = static_cast<double>(index) / Sounds::SampleRate;
    const double progress = t / call.Seconds;
    const double pitch = pitchCurve.Next(progress) * (1.0 + 0.012 * wobble.Sin());
    wobble.Advance();
    phase += pitch / Sounds::SampleRate;
    phase -= std::floor(phase);
    // The vocal folds' buzz: a falling ramp per period, with a little breath noise.
    const auto buzz = static_cast<float>(1.0 - 2.0 * phase) + 0.15f * breath.Bipolar();
    const double sweep = progress * SweepPace;
    const float voiced =
        first.Step(buzz, firstFormant.Next(sweep)) + 0.6f * second.Step(buzz, secondFormant.Next(sweep));
    samples[index] = voiced * envelope.Next();
  }
  Sounds::NormalizePeak(samples, 0.75f);
  return samples;
}

}  // namespace

void CreateHelpCallClips() {
  // Each call has its own seed, so that one call's breath never changes another's.
  constexpr std::uint32_t Seed = 41;
  for (std::size_t index = 0; index < std::size(Calls); ++index) {
    const CallPlan& call = Calls[index];
    Engine::AudioClip::Create(
        ClipPrefix + std::to_string(index + 1), 1, Sounds::SampleRate,
        static_cast<std::int64_t>(Sounds::SamplesFor(call.Seconds)),
        std::async(std::launch::async, SynthesizeCall, std::cref(call), Seed + static_cast<std::uint32_t>(index)));
  }
}

std::vector<Engine::Ref<Engine::AudioClip>> HelpCallClips() {
  std::vector<Engine::Ref<Engine::AudioClip>> clips;
  for (std::size_t index = 0; index < std::size(Calls); ++index) {
    if (auto* clip = Engine::AssetStore::Find<Engine::AudioClip>(ClipPrefix + std::to_string(index + 1))) {
      clips.emplace_back(clip);
    }
  }
  return clips;
}

HelpCaller::HelpCaller(const HelpCaller& other)
    : Component(other), Player(other.Player), MinPause(other.MinPause), MaxPause(other.MaxPause) {}

void HelpCaller::StopCalling() {
  _silenced = true;
  StopAllRoutines();
  if (Player) Player->Stop();
}

void HelpCaller::onEnable() {
  if (!_silenced) StartRoutine(CallNowAndThen());
}

void HelpCaller::onDisable() { StopAllRoutines(); }

Engine::FrameRoutine HelpCaller::CallNowAndThen() {
  while (true) {
    co_await Engine::WaitSeconds{Engine::Random::Range(MinPause, MaxPause)};
    if (Player) Player->PlayAdditive();
  }
}

}  // namespace Content
