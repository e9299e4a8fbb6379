#pragma once

#include <deque>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/time/frame_routine.h"
#include "engine/time/routine_handle.h"
#include "framework/randomised_set.h"

namespace Orvane::Audio {

/// Plays clips drawn from a randomised set through the audio source on its scene object, one after
/// another, each optionally at a random pitch, so that a repeated event does not sound the same
/// every time. Content events call Play and PlayAdditive.
///
/// Each clip starts when the one before has had its length (divided by its random pitch) of scaled
/// game time. Without random pitch the source keeps its own pitch and the wait is the plain length.
class RandomAudioPlayer : public Engine::Component {
 public:
  RandomAudioPlayer() = default;
  /// A copy has the same settings and starts idle.
  RandomAudioPlayer(const RandomAudioPlayer& other);

  RandomisedSet<Engine::Ref<Engine::AudioClip>> Clips;
  bool RandomizePitch = false;
  /// Largest pitch deviation, used within [0, 0.999] so that the pitch stays positive.
  float PitchRange = 0.1f;
  /// The source played on; found on the scene object at creation when unset.
  Engine::Ref<Engine::AudioSource> CachedAudioSource;

  /// Stops, then plays a fresh selection.
  void Play();
  /// Queues a fresh selection after the clips already queued, and starts the queue player when
  /// none runs. Without an audio source nothing is queued (an error line, once).
  void PlayAdditive();
  /// Stops the source, empties the queue and ends the queue player.
  void Stop();

  /// True while the queue player runs.
  bool IsQueuePlaying() const;
  std::size_t QueuedClipCount() const { return _clipsToPlay.size(); }

 protected:
  void onReset() override;
  void onCreate() override;

 private:
  Engine::FrameRoutine PlayingClipsQueue();
  void ReportMissingSource();
  /// Gives the source a random pitch around 1 and returns it.
  float RandomPitch(Engine::AudioSource& source) const;

  std::deque<Engine::Ref<Engine::AudioClip>> _clipsToPlay;
  Engine::RoutineHandle _playingRoutine;
  bool _missingSourceReported = false;
};

}  // namespace Orvane::Audio
