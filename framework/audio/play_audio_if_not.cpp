/*
 * The three play operations each ask SilentSource for a source and act only when one comes back,
 * so a call made while the source is playing is dropped, not queued for later.
 */
#include "framework/audio/play_audio_if_not.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Orvane::Audio {

void PlayAudioIfNot::Play() {
  if (Engine::AudioSource* source = SilentSource()) source->Play();
}

void PlayAudioIfNot::PlayDelayed(float delay) {
  if (Engine::AudioSource* source = SilentSource()) source->PlayDelayed(delay);
}

void PlayAudioIfNot::PlayOneShot(Engine::AudioClip* clip, float volumeScale) {
  if (Engine::AudioSource* source = SilentSource()) source->PlayOneShot(clip, volumeScale);
}

void PlayAudioIfNot::onReset() { CachedAudioSource = GetComponent<Engine::AudioSource>(); }

void PlayAudioIfNot::onCreate() {
  if (!CachedAudioSource) CachedAudioSource = GetComponent<Engine::AudioSource>();
}

Engine::AudioSource* PlayAudioIfNot::SilentSource() {
  Engine::AudioSource* source = CachedAudioSource.Get();
  // The flag is never cleared here, so a source that is assigned later and then lost again causes
  // no second message.
  if (source == nullptr && !_missingSourceReported) {
    _missingSourceReported = true;
    Engine::Log::Error("PlayAudioIfNot on '" + GetSceneObject().Name() + "' has no AudioSource to play on.");
  }
  return source != nullptr && !source->IsPlaying() ? source : nullptr;
}

}  // namespace Orvane::Audio
