#include "engine/audio/sdl_audio_device.h"

#include <SDL2/SDL.h>
#include <alsa/asoundlib.h>

#include "engine/audio/audio_engine.h"

namespace Engine {
namespace {

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// ALSA writes every failed step of opening a device (a machine without a sound card gives a
/// dozen) straight to stderr. The reason that matters reaches SDL's error and so the game's own
/// warning; the library's lines are dropped. SDL loads the same library, so the handler holds there.
void SilenceAlsaErrors() { snd_lib_error_set_handler(&IgnoreAlsaError); }

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(AudioEngine& engine, std::string* error) {
  const auto fail = [&](const std::string& what) {
    if (error != nullptr) *error = what + ": " + SDL_GetError();
    return std::unique_ptr<SdlAudioDevice>();
  };
  SilenceAlsaErrors();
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
