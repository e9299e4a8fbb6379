/*
 * Volume settings reach the mixer by one path: a settings event or the read at start calls a
 * setter, which goes through SetParameter, where the linear volume becomes decibels. Subscriptions
 * are taken at creation and the current values are pushed at start, so both the first state and
 * later changes arrive.
 */
#include "gameplay/setup_audio_mixer.h"

#include <cmath>

namespace TheGame {

using Orvane::ApplicationSettingsBase;

void SetupAudioMixer::SetMasterVolume(float, float newValue) { SetParameter("MasterVolume", newValue); }

void SetupAudioMixer::SetMusicVolume(float, float newValue) { SetParameter("MusicVolume", newValue); }

void SetupAudioMixer::SetSfxVolume(float, float newValue) { SetParameter("SFXVolume", newValue); }

void SetupAudioMixer::SetVoiceVolume(float, float newValue) { SetParameter("VoiceVolume", newValue); }

// Ten times less volume is 20 dB less: 0.1 gives -20 dB, and 0.5 gives about -6 dB.
float SetupAudioMixer::VolumeToDecibels(float volume) { return 20.0f * std::log10(volume); }

void SetupAudioMixer::onCreate() {
  ApplicationSettingsBase& settings = ApplicationSettingsBase::Instance();
  _masterListener =
      settings.OnMasterVolumeChange.Subscribe([this](float from, float to) { SetMasterVolume(from, to); });
  _musicListener = settings.OnMusicVolumeChange.Subscribe([this](float from, float to) { SetMusicVolume(from, to); });
  _sfxListener = settings.OnSfxVolumeChange.Subscribe([this](float from, float to) { SetSfxVolume(from, to); });
  _voiceListener = settings.OnVoiceVolumeChange.Subscribe([this](float from, float to) { SetVoiceVolume(from, to); });
}

void SetupAudioMixer::onStart() {
  ApplicationSettingsBase& settings = ApplicationSettingsBase::Instance();
  // The 0 is a filler for the old value, which the setters ignore.
  SetMasterVolume(0.0f, settings.MasterVolume());
  SetMusicVolume(0.0f, settings.MusicVolume());
  SetSfxVolume(0.0f, settings.SfxVolume());
  SetVoiceVolume(0.0f, settings.VoiceVolume());
}

void SetupAudioMixer::SetParameter(const char* name, float volume) {
  if (Mixer) Mixer->SetFloat(name, VolumeToDecibels(volume));  // an absent parameter is no error here
}

}  // namespace TheGame
