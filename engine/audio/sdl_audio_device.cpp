#include "engine/audio/sdl_audio_device.h"

#include <SDL2/SDL.h>

#include "engine/audio/audio_engine.h"

namespace Engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(AudioEngine& engine, std::string* error) {
  const auto fail = [&](const std::string& what) {
    if (error != nullptr) *error = what + ": " + SDL_GetError();
    return std::unique_ptr<SdlAudioDevice>();
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("SDL audio could not start");
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(engine));
  SDL_AudioSpec wanted{};
  wanted.freq = AudioEngine::SampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = AudioEngine::Channels;
  wanted.samples = 1024;
  wanted.callback = &SdlAudioDevice::Fill;
  wanted.userdata = device.get();
  // No changes allowed: SDL converts to whatever the hardware takes.
  device->_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device->_device == 0) {
    std::unique_ptr<SdlAudioDevice> failed = fail("no audio output could be opened");
    device.reset();
    return failed;
  }
  SDL_PauseAudioDevice(device->_device, 0);
  return device;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (_device != 0) SDL_CloseAudioDevice(_device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Fill(void* device, Uint8* stream, int bytes) {
  const int frames = bytes / static_cast<int>(sizeof(float) * AudioEngine::Channels);
  static_cast<SdlAudioDevice*>(device)->_engine.Render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace Engine
