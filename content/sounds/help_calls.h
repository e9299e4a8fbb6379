#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/audio/random_audio_player.h"

namespace Content {

/// Creates the help-call clips in the asset store (called once at start-up with the other sounds,
/// their samples made on worker threads meanwhile):
/// short voice-like calls, a rising-then-falling pitch through sweeping vowel formants, named
/// "Help Call 1" to "Help Call 4".
void CreateHelpCallClips();
/// The help-call clips found in the asset store, in name order (none before CreateHelpCallClips).
std::vector<Engine::Ref<Engine::AudioClip>> HelpCallClips();

/// Calls for help now and then: after a random pause, a fresh call from the player, again and
/// again while enabled, until `StopCalling` silences it for good (bound to a victim's `OnKill`).
class HelpCaller : public Engine::Component {
 public:
  HelpCaller() = default;
  /// A copy has the same settings and starts calling when enabled.
  HelpCaller(const HelpCaller& other);

  Engine::Ref<Orvane::Audio::RandomAudioPlayer> Player;
  /// The pause before each call is drawn from [MinPause, MaxPause] seconds.
  float MinPause = 2.5f;
  float MaxPause = 6.0f;

  /// Stops the call in progress and never calls again.
  void StopCalling();
  bool IsSilenced() const { return _silenced; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  Engine::FrameRoutine CallNowAndThen();

  bool _silenced = false;
};

}  // namespace Content
