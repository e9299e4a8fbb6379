#include "gameplay/setup_audio_mixer.h"

#include <cmath>

namespace TheGame {

using Orvane::ApplicationSettingsBase;

void SetupAudioMixer::SetMasterVolume(float, float newValue) { SetParameter("MasterVolume", newValue); }

void SetupAudioMixer::SetMusicVolume(float, float newValue) { SetParameter("MusicVolume", newValue); }

void SetupAudioMixer::SetSfxVolume(float, float newValue) { SetParameter("SFXVolume", newValue); }

void SetupAudioMixer::SetVoiceVolume(float, float newValue) { SetParameter("VoiceVolume", newValue); }

float SetupAudioMixer::VolumeToDecibels(float volume) { return 20.0f * std::log10(volume); }

void SetupAudioMixer::onCreate() {
  ApplicationSettingsBase& settings = ApplicationSettingsBase::Instance();
  _settings = &settings;
  _masterListener = settings.OnMasterVolumeChange.Add([this](float from, float to) { SetMasterVolume(from, to); });
  _musicListener = settings.OnMusicVolumeChange.Add([this](float from, float to) { SetMusicVolume(from, to); });
  _sfxListener = settings.OnSfxVolumeChange.Add([this](float from, float to) { SetSfxVolume(from, to); });
  _voiceListener = settings.OnVoiceVolumeChange.Add([this](float from, float to) { SetVoiceVolume(from, to); });
}

void SetupAudioMixer::onStart() {
  ApplicationSettingsBase& settings = ApplicationSettingsBase::Instance();
  SetMasterVolume(0.0f, settings.MasterVolume());
  SetMusicVolume(0.0f, settings.MusicVolume());
  SetSfxVolume(0.0f, settings.SfxVolume());
  SetVoiceVolume(0.0f, settings.VoiceVolume());
}

void SetupAudioMixer::onDestroy() {
  ApplicationSettingsBase* settings = _settings.Get();
  if (settings == nullptr) return;
  settings->OnMasterVolumeChange.Remove(_masterListener);
  settings->OnMusicVolumeChange.Remove(_musicListener);
  settings->OnSfxVolumeChange.Remove(_sfxListener);
  settings->OnVoiceVolumeChange.Remove(_voiceListener);
}

void SetupAudioMixer::SetParameter(const char* name, float volume) {
  if (Mixer) Mixer->SetFloat(name, VolumeToDecibels(volume));  // an absent parameter is no error here
}

}  // namespace TheGame
