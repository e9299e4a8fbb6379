#include "content/sounds/help_calls.h"

#include <cmath>
#include <numbers>
#include <string>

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
  float Step(float input, double centre, double bandwidth) {
    const double radius = std::exp(-std::numbers::pi * bandwidth / Sounds::SampleRate);
    const double angle = 2.0 * std::numbers::pi * centre / Sounds::SampleRate;
    const double output =
        (1.0 - radius) * input + 2.0 * radius * std::cos(angle) * _last - radius * radius * _beforeLast;
    _beforeLast = _last;
    _last = output;
    return static_cast<float>(output);
  }

 private:
  double _last = 0;
  double _beforeLast = 0;
};

double Mix(double from, double to, double amount) { return from + (to - from) * amount; }

/// The call's pitch `progress` of the way through: up to the peak over the first third, then down.
double PitchAt(const CallPlan& call, double progress) {
  constexpr double PeakAt = 0.35;
  if (progress < PeakAt)
    return Mix(call.StartPitch, call.PeakPitch, std::sin(0.5 * std::numbers::pi * progress / PeakAt));
  return Mix(call.PeakPitch, call.EndPitch, (progress - PeakAt) / (1.0 - PeakAt));
}

std::vector<float> SynthesizeCall(const CallPlan& call, std::uint32_t seed) {
  Sounds::SynthRandom breath(seed);
  Resonator first;
  Resonator second;
  std::vector<float> samples(Sounds::SamplesFor(call.Seconds));
  double phase = 0;
  for (std::size_t index = 0; index < samples.size(); ++index) {
    const double t = static_cast<double>(index) / Sounds::SampleRate;
    const double progress = t / call.Seconds;
    // A slight wobble keeps the pitch from sounding like a machine.
    const double pitch = PitchAt(call, progress) * (1.0 + 0.012 * std::sin(2.0 * std::numbers::pi * 5.5 * t));
    phase += pitch / Sounds::SampleRate;
    phase -= std::floor(phase);
    // The vocal folds' buzz: a falling ramp per period, with a little breath noise.
    const auto buzz = static_cast<float>(1.0 - 2.0 * phase) + 0.15f * breath.Bipolar();
    const double sweep = std::min(1.0, progress * 1.6);
    const float voiced = first.Step(buzz, Mix(call.From.First, call.To.First, sweep), 90) +
                         0.6f * second.Step(buzz, Mix(call.From.Second, call.To.Second, sweep), 140);
    samples[index] = voiced * Sounds::NoteEnvelope(t, call.Seconds, 0.04, 0.6, 0.12);
  }
  Sounds::NormalizePeak(samples, 0.75f);
  return samples;
}

}  // namespace

void CreateHelpCallClips() {
  // Each call has its own seed, so that one call's breath never changes another's.
  constexpr std::uint32_t Seed = 41;
  for (std::size_t index = 0; index < std::size(Calls); ++index) {
    Engine::AudioClip::Create(ClipPrefix + std::to_string(index + 1), 1, Sounds::SampleRate,
                              SynthesizeCall(Calls[index], Seed + static_cast<std::uint32_t>(index)));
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
