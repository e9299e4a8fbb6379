#pragma once

#include <vector>

#include "engine/audio/audio_device.h"

namespace Engine {

class AudioEngine;

/// The device of headless runs and tests: nothing is opened. It either keeps the mixer in step
/// with the frame clock (mixing and dropping one frame's worth of sound per frame) or leaves the
/// mixer alone so that tests pull mixed frames by hand with AudioEngine::Render.
class NullAudioDevice final : public AudioDevice {
 public:
  enum class Mode { FollowFrameClock, Manual };

  NullAudioDevice(AudioEngine& engine, Mode mode) : _engine(engine), _mode(mode) {}

  void EndFrame(float seconds) override;
  bool IsAudible() const override { return false; }

 private:
  AudioEngine& _engine;
  Mode _mode;
  double _owedFrames = 0.0;
  std::vector<float> _scratch;
};

}  // namespace Engine
