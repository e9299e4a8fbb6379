#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Orvane::Audio {

/// Starts the audio source on its scene object only while that source is silent, so that an event
/// firing often does not restart a sound already playing. Content events call the operations;
/// without an audio source they do nothing (an error line, once).
class PlayAudioIfNot : public Engine::Component {
 public:
  /// The source played on; found on the scene object at creation when unset.
  Engine::Ref<Engine::AudioSource> CachedAudioSource;

  void Play();
  void PlayDelayed(float delay);
  void PlayOneShot(Engine::AudioClip* clip, float volumeScale);

 protected:
  void onReset() override;
  void onCreate() override;

 private:
  /// The source when it exists and is silent; a missing source is reported once.
  Engine::AudioSource* SilentSource();

  bool _missingSourceReported = false;
};

}  // namespace Orvane::Audio
