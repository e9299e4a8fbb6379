#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Emits and simulates particles. Playing starts emission; stopping ends emission and lets the
/// particles alive run out. With `PlayOnEnable` the system starts whenever it is enabled.
class ParticleSystem : public Component {
 public:
  void Play();
  void Stop();
  bool IsPlaying() const { return _playing; }

  bool PlayOnEnable() const { return _playOnEnable; }
  void SetPlayOnEnable(bool play) { _playOnEnable = play; }
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  /// Seconds of one emission cycle.
  float Duration() const { return _duration; }
  void SetDuration(float seconds) { _duration = seconds; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  bool _playing = false;
  bool _playOnEnable = false;
  bool _loop = true;
  float _duration = 5.0f;
};

}  // namespace Engine
