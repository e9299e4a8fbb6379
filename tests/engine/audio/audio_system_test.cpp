/*
 * Checks how long the AudioSystem lives and how its silent device keeps time. The system does not
 * exist until a source first plays, and asking for it without a runtime throws. With the null
 * device, each frame mixes and drops as many samples as the frame lasted, so playback moves on
 * with nothing audible.
 */
#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/errors.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "support/runtime_fixture.h"

using namespace Engine;

namespace {

using AudioSystemTest = TestSupport::RuntimeFixture;

TEST_F(AudioSystemTest, MadeByTheFirstPlayAndEndsWithTheRuntime) {
  EXPECT_EQ(AudioSystem::Existing(), nullptr);
  AudioSource& source = TestScene().CreateObject("Source").AddComponent<AudioSource>();
  source.SetClip(&AudioClip::Create("Clip", 1, 48000, std::vector<float>(4800, 0.5f)));
  source.Play();
  ASSERT_NE(AudioSystem::Existing(), nullptr);
  EXPECT_FALSE(AudioSystem::Existing()->Device().IsAudible());
  // The clip lasts 4800 / 48000 = 0.1 s. Five frames come to that length and the source still
  // counts as playing; the sixth ends it.
  Frames(5, 0.02f);
  EXPECT_TRUE(source.IsPlaying());
  Frames(1, 0.02f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSystemTest, NullDeviceKeepsTheMixInStepWithTheFrameClock) {
  AudioSource& source = TestScene().CreateObject("Source").AddComponent<AudioSource>();
  source.SetClip(&AudioClip::Create("Clip", 1, 48000, std::vector<float>(4800, 0.5f)));
  source.Play();
  Frames(1, 0.05f);  // half the clip mixed and dropped
  // Render writes interleaved stereo, so 4800 frames need twice as many floats.
  std::vector<float> rest(2 * 4800);
  AudioSystem::Existing()->Core().Render(rest.data(), 4800);
  // 0.05 s used up 2400 frames, so the other 2400 fill frames 0 to 2399 and silence starts at
  // 2400.
  EXPECT_EQ(rest[2 * 2399], 0.5f);
  EXPECT_EQ(rest[2 * 2400], 0.0f);
}

// A plain TEST without the fixture, so no runtime is alive here.
TEST(AudioSystemWithoutRuntimeTest, IsRefused) {
  EXPECT_EQ(AudioSystem::Existing(), nullptr);
  EXPECT_THROW(AudioSystem::ForCurrentRuntime(), InvalidOperationError);
}

}  // namespace
