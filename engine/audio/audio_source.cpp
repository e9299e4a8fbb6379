/*
 * Turns calls on a source into commands for the mixer and keeps a main-thread estimate of what is
 * heard. A play sends the clip's data with the current settings, then registers the source with
 * the audio system, which calls `Advance` once a frame until nothing is left to play. The estimate
 * never reads back from the mixer, so `IsPlaying` and the mixed sound can differ slightly.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

namespace Engine {

// The id, the play state and the one-shot list keep their defaults, so the copy gets its own id at
// its first play and cannot steer the original's sound.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      _clip(other._clip),
      _volume(other._volume),
      _pitch(other._pitch),
      _loop(other._loop),
      _playOnEnable(other._playOnEnable),
      _outputGroup(other._outputGroup) {}

void AudioSource::SetClip(AudioClip* clip) {
  if (_clip == clip) return;
  _clip = clip;
  if (_clipState == ClipState::Stopped) return;
  _clipState = ClipState::Stopped;
  if (AudioSystem* system = AudioSystem::Existing()) {
    // A play without a clip silences the clip and leaves the one-shots.
    system->Core().Submit(AudioCommand::ForSource(AudioCommand::Kind::Play, SourceId(*system)));
  }
}

void AudioSource::SetVolume(float volume) {
  if (std::isnan(volume)) return;
  _volume = std::clamp(volume, 0.0f, 1.0f);
  SendSettings();
}

void AudioSource::SetPitch(float pitch) {
  if (!std::isfinite(pitch)) return;
  _pitch = std::max(pitch, 0.0f);
  SendSettings();
}

void AudioSource::SetLoop(bool loop) {
  _loop = loop;
  SendSettings();
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) {
  _outputGroup = group;
  SendSettings();
}

void AudioSource::Play() { PlayDelayed(0.0f); }

void AudioSource::PlayDelayed(float seconds) {
  if (!_clip || !CanPlay("Play")) return;
  const float delay = seconds > 0.0f ? std::min(seconds, MaxDelaySeconds) : 0.0f;
  AudioSystem& system = AudioSystem::ForCurrentRuntime();
  AudioCommand command = Settings(system, AudioCommand::Kind::Play);
  // Multiplied in double and rounded to 64 bits: 0.5 s gives 24000 frames, and the longest delay
  // gives 4147200000, too large for a 32-bit int.
  command.DelayFrames = std::llround(static_cast<double>(delay) * AudioEngine::SampleRate);
  command.Clip = _clip->Data();
  system.Core().Submit(std::move(command));
  _clipState = delay > 0.0f ? ClipState::Waiting : ClipState::Playing;
  _delayLeft = delay;
  _position = 0.0f;
  _clipLength = _clip->Length();
  system.Track(*this);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
  if (clip == nullptr) {
    Log::Warning("AudioSource on '" + GetSceneObject().Name() + "': PlayOneShot was given no clip.");
    return;
  }
  if (!CanPlay("PlayOneShot")) return;
  AudioSystem& system = AudioSystem::ForCurrentRuntime();
  AudioCommand command = Settings(system, AudioCommand::Kind::PlayOneShot);
  command.VolumeScale = std::isfinite(volumeScale) && volumeScale > 0.0f ? volumeScale : 0.0f;
  command.Clip = clip->Data();
  system.Core().Submit(std::move(command));
  _oneShotsLeft.push_back(clip->Length());
  system.Track(*this);
}

void AudioSource::Stop() {
  _clipState = ClipState::Stopped;
  _oneShotsLeft.clear();
  // The mix may run a little behind the bookkeeping, so a source that has played is always told.
  AudioSystem* system = AudioSystem::Existing();
  // An id of 0 means no command was ever sent for this source, so there is nothing to silence.
  if (_sourceId != 0 && system != nullptr)
    system->Core().Submit(AudioCommand::ForSource(AudioCommand::Kind::Stop, _sourceId));
}

bool AudioSource::IsPlaying() const { return _clipState != ClipState::Stopped || !_oneShotsLeft.empty(); }

void AudioSource::onEnable() {
  if (_playOnEnable) Play();
}

void AudioSource::onDisable() { Stop(); }

void AudioSource::Advance(float seconds) {
  AdvanceClip(seconds);
  // One-shots count down in clip seconds, so a pitch change takes effect midway: at pitch 2 a 1 s
  // clip ends after 0.5 s, and at pitch 0 it never runs out.
  const float clipSeconds = seconds * _pitch;
  for (float& left : _oneShotsLeft) left -= clipSeconds;
  std::erase_if(_oneShotsLeft, [](float left) { return left <= 0.0f; });
}

void AudioSource::AdvanceClip(float seconds) {
  if (_clipState == ClipState::Waiting) {
    if (seconds < _delayLeft) {
      _delayLeft -= seconds;
      return;
    }
    // The part of the frame past the delay already counts as playing: with 0.25 s left, a 0.4 s
    // frame at pitch 2 moves the position to 0.3.
    seconds -= _delayLeft;
    _delayLeft = 0.0f;
    _clipState = ClipState::Playing;
  }
  if (_clipState != ClipState::Playing) return;
  _position += seconds * _pitch;
  if (_position < _clipLength) return;
  if (_loop && _clipLength > 0.0f) {
    // The remainder keeps the overshoot and copes with several loops in one step: 4.5 in a 2 s
    // clip gives 0.5. A zero length takes the other branch, as fmod by 0 gives NaN.
    _position = std::fmod(_position, _clipLength);
  } else {
    _clipState = ClipState::Stopped;
    _position = 0.0f;
  }
}

bool AudioSource::CanPlay(const char* operation) const {
  if (IsActiveAndEnabled()) return true;
  Log::Warning(std::string("AudioSource on '") + GetSceneObject().Name() + "': " + operation +
               " needs an active and enabled source.");
  return false;
}

std::uint32_t AudioSource::SourceId(AudioSystem& system) {
  if (_sourceId == 0) _sourceId = system.NextSourceId();
  return _sourceId;
}

void AudioSource::SendSettings() {
  AudioSystem* system = AudioSystem::Existing();
  // A silent source needs no update, because its next play command carries the settings.
  if (system == nullptr || !IsPlaying()) return;
  system->Core().Submit(Settings(*system, AudioCommand::Kind::SetSource));
}

AudioCommand AudioSource::Settings(AudioSystem& system, AudioCommand::Kind type) {
  AudioCommand command = AudioCommand::ForSource(type, SourceId(system));
  command.Group = system.SlotOf(OutputAudioMixerGroup());
  command.Volume = _volume;
  command.Pitch = _pitch;
  command.Loop = _loop;
  return command;
}

}  // namespace Engine
