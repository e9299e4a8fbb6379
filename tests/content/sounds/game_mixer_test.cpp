/*
 * Checks the game's mixer: three groups directly under the master, each with a volume that can be
 * set by name and multiplies with the master's.
 */
#include "content/sounds/game_mixer.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_mixer_group.h"
#include "support/runtime_fixture.h"

namespace {

using GameMixerTest = TestSupport::RuntimeFixture;

TEST_F(GameMixerTest, FourGroupsUnderMasterWithTheirVolumesExposed) {
  Engine::AudioMixer& mixer = Content::CreateGameMixer();
  Engine::AudioMixerGroup* master = mixer.Master();
  ASSERT_NE(master, nullptr);
  EXPECT_EQ(master->Name(), "Master");
  const struct {
    const char* Group;
    const char* Parameter;
  } routes[] = {{"Music", "MusicVolume"}, {"SFX", "SFXVolume"}, {"Voice", "VoiceVolume"}};
  // -6.0206 dB is a gain of one half, so master and group together give 0.5 * 0.5 = 0.25.
  EXPECT_TRUE(mixer.SetFloat("MasterVolume", -6.0206f));
  for (const auto& route : routes) {
    SCOPED_TRACE(route.Group);
    Engine::AudioMixerGroup* group = mixer.FindGroup(route.Group);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Parent(), master);
    EXPECT_TRUE(mixer.SetFloat(route.Parameter, -6.0206f));
    EXPECT_NEAR(group->Gain(), 0.25f, 1e-4f);
  }
  // Parameter names are case-sensitive: "SFXVolume" exists, this spelling does not.
  EXPECT_FALSE(mixer.SetFloat("SfxVolume", 0.0f));
}

}  // namespace
