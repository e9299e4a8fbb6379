#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/core/ref.h"
#include "engine/events/listener_subscription.h"
#include "engine/scene/component.h"
#include "framework/application_settings_base.h"

namespace TheGame {

/// Carries the player's four volume settings into the audio mixer as attenuations of its exposed
/// parameters "MasterVolume", "MusicVolume", "SFXVolume" and "VoiceVolume": the current values at
/// start, then every change. Without a mixer it does nothing. The listeners stay registered while
/// the component is disabled.
class SetupAudioMixer : public Engine::Component {
 public:
  SetupAudioMixer() = default;
  /// A copy has the same mixer and listens once it is created itself.
  SetupAudioMixer(const SetupAudioMixer& other) : Component(other), Mixer(other.Mixer) {}

  Engine::Ref<Engine::AudioMixer> Mixer;

  /// Each sets its parameter to 20 × log10(newValue) decibels; the old value is ignored.
  void SetMasterVolume(float oldValue, float newValue);
  void SetMusicVolume(float oldValue, float newValue);
  void SetSfxVolume(float oldValue, float newValue);
  void SetVoiceVolume(float oldValue, float newValue);

  /// Attenuation of a linear volume, in 32-bit floats: 1 → 0 dB, 0.0001 → −80 dB.
  static float VolumeToDecibels(float volume);

 protected:
  /// Needs the settings asset (throws like ApplicationSettingsBase::Instance without it).
  void onCreate() override;
  void onStart() override;

 private:
  void SetParameter(const char* name, float volume);

  Engine::ListenerSubscription _masterListener;
  Engine::ListenerSubscription _musicListener;
  Engine::ListenerSubscription _sfxListener;
  Engine::ListenerSubscription _voiceListener;
};

}  // namespace TheGame
