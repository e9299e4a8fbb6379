/*
 * Runs the SDL output against a real audio thread, first directly on an AudioEngine and then
 * through the AudioSystem. The driver hint has to be set before a device is opened, and the
 * preferred output before the first play, because that play creates the system. Both tests allow
 * for a machine where SDL cannot open audio.
 */
#include "engine/audio/sdl_audio_device.h"

#include <SDL2/SDL_hints.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "support/runtime_fixture.h"

using namespace Engine;

namespace {

/// SDL's silent "dummy" driver: a real audio thread calling the mixer, with no sound card needed.
class SdlAudioDeviceTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }
  // The runtime is torn down first, while the settings it ran under still hold. The preferred
  // output and the hint are process-wide, so they are put back for the tests that follow.
  void TearDown() override {
    RuntimeFixture::TearDown();
    AudioSystem::SetPreferredOutput(AudioOutput::Null);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
};

TEST_F(SdlAudioDeviceTest, OpensPlaysAndClosesWhileTheMainThreadSendsCommands) {
  // Declared before the device so that it is destroyed after it, on the skip path too: the
  // device's thread uses this engine.
  AudioEngine engine;
  std::string error;
  std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(engine, &error);
  if (device == nullptr) GTEST_SKIP() << "no SDL audio here: " << error;
  EXPECT_TRUE(device->IsAudible());
  // All 500 commands share this one block of samples. It is const, so both threads can read it
  // without a lock.
  const auto clip = std::make_shared<const AudioClipData>(AudioClipData{1, 48000, std::vector<float>(480, 0.25f)});
  // Submitting and flushing in a tight loop gives the main thread many chances to overlap with the
  // audio callback.
  for (int round = 0; round < 500; ++round) {
    AudioCommand command = AudioCommand::ForSource(AudioCommand::Kind::PlayOneShot, 1);
    command.Clip = clip;
    engine.Submit(std::move(command));
    engine.Flush();
  }
  device.reset();
  // No callback is left to take commands at this point, so Flush must finish without one.
  engine.Flush();
}

TEST_F(SdlAudioDeviceTest, GameOutputOpensThroughTheAudioSystem) {
  AudioSystem::SetPreferredOutput(AudioOutput::Sdl);
  AudioSource& source = TestScene().CreateObject("Source").AddComponent<AudioSource>();
  source.SetClip(&AudioClip::Create("Clip", 1, 48000, std::vector<float>(4800, 0.5f)));
  source.Play();
  const bool opened = AudioSystem::Existing()->Device().IsAudible();
  // If SDL cannot open, the system goes on with an inaudible device and logs one warning.
  EXPECT_EQ(Log.Warnings().size(), opened ? 0u : 1u);
  // 0.2 s is twice the clip's length, so it ends with either device.
  Frames(10, 0.02f);
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
