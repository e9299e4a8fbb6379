#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_command.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Engine {

class AudioSystem;

/// Plays clips on its scene object: its own clip (with loop, delay and play-on-enable) and any
/// number of overlapping one-shots, at its volume and pitch, through an optional mixer group.
///
/// The mixing itself runs on the audio thread; what this reports (IsPlaying, PlaybackTime) is
/// kept on the main thread from the clip lengths and pitch, advanced by the frame clock's real
/// seconds. Disabling the source stops it.
class AudioSource : public Component {
 public:
  /// The longest delay PlayDelayed takes (a day); longer ones are cut to it.
  static constexpr float MaxDelaySeconds = 86400.0f;

  AudioSource() = default;
  /// A copy has the same settings and starts silent.
  AudioSource(const AudioSource& other);

  AudioClip* Clip() const { return _clip.Get(); }
  /// A new clip stops the one playing (one-shots go on).
  void SetClip(AudioClip* clip);
  float Volume() const { return _volume; }
  /// Clamped to [0, 1]; NaN is ignored.
  void SetVolume(float volume);
  /// Playback speed: 2 plays a clip an octave up in half the time.
  float Pitch() const { return _pitch; }
  /// Negative values are taken as 0 (paused); NaN and infinities are ignored.
  void SetPitch(float pitch);
  bool Loop() const { return _loop; }
  void SetLoop(bool loop);
  bool PlayOnEnable() const { return _playOnEnable; }
  void SetPlayOnEnable(bool play) { _playOnEnable = play; }
  AudioMixerGroup* OutputAudioMixerGroup() const { return _outputGroup.Get(); }
  void SetOutputAudioMixerGroup(AudioMixerGroup* group);

  /// Starts the clip from its beginning, replacing the play before (one-shots go on). Without a
  /// clip, or on a source that is not active and enabled, nothing plays (the latter with a warning).
  void Play();
  /// Like Play, after `seconds` of real time (negative and NaN: at once).
  void PlayDelayed(float seconds);
  /// Plays `clip` once more at `volumeScale` × the volume, overlapping everything else. A null
  /// clip plays nothing (with a warning); a negative or non-finite scale is taken as 0.
  void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
  /// Silences the clip, every one-shot and a delayed play still waiting.
  void Stop();

  /// True while the clip or a one-shot plays, or a delayed play waits.
  bool IsPlaying() const;
  /// Seconds into the clip (clip time, so pitch 2 moves it twice as fast); 0 when not playing it.
  float PlaybackTime() const { return _clipState == ClipState::Playing ? _position : 0.0f; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class AudioSystem;
  enum class ClipState { Stopped, Waiting, Playing };

  /// The main-thread bookkeeping of `seconds` of real time.
  void Advance(float seconds);
  void AdvanceClip(float seconds);
  bool CanPlay(const char* operation) const;
  /// The source's id in the mixer, made with the first play.
  std::uint32_t SourceId(AudioSystem& system);
  void SendSettings();
  /// A command of `type` carrying the source's settings.
  AudioCommand Settings(AudioSystem& system, AudioCommand::Kind type);

  Ref<AudioClip> _clip;
  float _volume = 1.0f;
  float _pitch = 1.0f;
  bool _loop = false;
  bool _playOnEnable = false;
  Ref<AudioMixerGroup> _outputGroup;

  std::uint32_t _sourceId = 0;
  ClipState _clipState = ClipState::Stopped;
  float _delayLeft = 0.0f;
  float _position = 0.0f;
  float _clipLength = 0.0f;
  /// Clip seconds left of each one-shot.
  std::vector<float> _oneShotsLeft;
};

}  // namespace Engine
