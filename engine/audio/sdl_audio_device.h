#pragma once

#include <SDL2/SDL_audio.h>

#include <memory>
#include <string>

#include "engine/audio/audio_device.h"

namespace Engine {

class AudioEngine;

/// The system's default audio output through SDL: float32 stereo at 48 kHz, filled by SDL's audio
/// thread calling the mixer.
class SdlAudioDevice final : public AudioDevice {
 public:
  /// Opens and starts the output; null (with the reason in `error`) when there is none.
  static std::unique_ptr<SdlAudioDevice> Open(AudioEngine& engine, std::string* error);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  bool IsAudible() const override { return true; }

 private:
  SdlAudioDevice(AudioEngine& engine) : _engine(engine) {}
  static void Fill(void* device, Uint8* stream, int bytes);

  AudioEngine& _engine;
  SDL_AudioDeviceID _device = 0;
};

}  // namespace Engine
