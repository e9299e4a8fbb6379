#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_device.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "support/runtime_fixture.h"

namespace AudioTest {

/// A runtime whose audio system mixes only when a test pulls frames, at 48 kHz stereo.
class AudioFixture : public TestSupport::RuntimeFixture {
 public:
  static constexpr int Rate = Engine::AudioEngine::SampleRate;

  void SetUp() override {
    RuntimeFixture::SetUp();
    System = &Engine::AudioSystem::ForCurrentRuntime();
    System->UseDevice(std::make_unique<Engine::NullAudioDevice>(System->Core(), Engine::NullAudioDevice::Mode::Manual));
  }

  /// Hands over the queued commands, then mixes `frames` stereo frames.
  std::vector<float> Pull(int frames) {
    System->Flush();
    std::vector<float> mixed(static_cast<std::size_t>(frames) * 2);
    System->Core().Render(mixed.data(), frames);
    return mixed;
  }

  /// A mono clip of `frames` samples of the same value.
  static Engine::AudioClip& ConstantClip(int frames, float value = 0.8f, int sampleRate = Rate) {
    return Engine::AudioClip::Create("Constant", 1, sampleRate,
                                     std::vector<float>(static_cast<std::size_t>(frames), value));
  }

  Engine::AudioSource& MakeSource(Engine::AudioClip* clip, const std::string& name = "Source") {
    Engine::AudioSource& source = TestScene().CreateObject(name).AddComponent<Engine::AudioSource>();
    source.SetClip(clip);
    return source;
  }

  /// Number of leading frames whose left sample is not silent.
  static int SoundingFrames(const std::vector<float>& mixed) {
    int frames = 0;
    while (static_cast<std::size_t>(2 * frames) < mixed.size() && mixed[static_cast<std::size_t>(2 * frames)] != 0.0f)
      ++frames;
    return frames;
  }

  Engine::AudioSystem* System = nullptr;
};

}  // namespace AudioTest
