/*
 * Plays random clips one after another through one audio source. PlayAdditive puts a selection
 * into the shared queue and starts the PlayingClipsQueue routine if none runs; the routine takes
 * clips from the front and waits out each one. Stop must clear both the queue and the routine
 * handle, because Play relies on it to start from an idle state.
 */
#include "framework/audio/random_audio_player.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_object.h"

namespace Orvane::Audio {

// The queue and the routine handle are left out on purpose: with a copied handle, stopping the
// copy would end the original's routine.
RandomAudioPlayer::RandomAudioPlayer(const RandomAudioPlayer& other)
    : Component(other),
      Clips(other.Clips),
      RandomizePitch(other.RandomizePitch),
      PitchRange(other.PitchRange),
      CachedAudioSource(other.CachedAudioSource) {}

void RandomAudioPlayer::Play() {
  Stop();
  PlayAdditive();
}

void RandomAudioPlayer::PlayAdditive() {
  if (!CachedAudioSource) return ReportMissingSource();
  for (const Engine::Ref<Engine::AudioClip>& clip : Clips.SelectRandomValues()) _clipsToPlay.push_back(clip);
  // A running player looks at the queue again after each wait and reaches the new clips itself; a
  // second one would play over it.
  if (IsQueuePlaying()) return;
  _playingRoutine = StartRoutine(PlayingClipsQueue());
  // An empty selection ends the player in its first step, before the handle is known.
  if (!IsQueuePlaying()) _playingRoutine = {};
}

void RandomAudioPlayer::Stop() {
  if (CachedAudioSource) CachedAudioSource->Stop();
  _clipsToPlay.clear();
  if (_playingRoutine) StopRoutine(_playingRoutine);
  _playingRoutine = {};
}

bool RandomAudioPlayer::IsQueuePlaying() const {
  // The handle outlives a player that ended because its object was deactivated.
  return _playingRoutine && Engine::RoutineScheduler::IsRunning(_playingRoutine);
}

void RandomAudioPlayer::onReset() { CachedAudioSource = GetComponent<Engine::AudioSource>(); }

void RandomAudioPlayer::onCreate() {
  if (!CachedAudioSource) CachedAudioSource = GetComponent<Engine::AudioSource>();
}

Engine::FrameRoutine RandomAudioPlayer::PlayingClipsQueue() {
  while (!_clipsToPlay.empty()) {
    // Held as a copy, because pop_front destroys the queue's own entry.
    const Engine::Ref<Engine::AudioClip> clip = _clipsToPlay.front();
    _clipsToPlay.pop_front();
    Engine::AudioSource* source = CachedAudioSource.Get();
    // An empty entry (or a clip or source gone since) plays nothing and takes no time.
    if (!clip || source == nullptr) continue;
    float wait = clip->Length();
    // A higher pitch shortens the clip: 2 seconds at pitch 1.25 take 1.6 seconds.
    if (RandomizePitch) wait /= RandomPitch(*source);
    source->PlayOneShot(clip.Get());
    co_await Engine::WaitSeconds{wait};
  }
  _playingRoutine = {};
}

void RandomAudioPlayer::ReportMissingSource() {
  if (_missingSourceReported) return;
  _missingSourceReported = true;
  Engine::Log::Error("RandomAudioPlayer on '" + GetSceneObject().Name() + "' has no AudioSource to play on.");
}

float RandomAudioPlayer::RandomPitch(Engine::AudioSource& source) const {
  // Staying below 1 keeps the divisor in the wait above zero: a PitchRange of 3 is cut to 0.999,
  // so the lowest pitch is about 0.001.
  const float range = std::clamp(PitchRange, 0.0f, 0.999f);
  const float pitch = 1.0f + Engine::Random::Range(-range, range);
  source.SetPitch(pitch);
  return pitch;
}

}  // namespace Orvane::Audio
