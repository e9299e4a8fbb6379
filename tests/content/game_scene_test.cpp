/*
 * Drives the built game scene through the settings object and the gameplay manager, then reads the
 * effect from the live audio sources, mixer, camera and labels. Mixer parameters, outcome phrases,
 * post-processing and pausing are checked right after the call that changes them. The crackle's
 * volume is checked after one more frame. Sources are looked up by object name, so renaming a
 * scene object breaks these tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/game_registration.h"
#include "content/sounds/game_mixer.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/object_search.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/camera_render_settings.h"
#include "engine/ui/rich_text.h"
#include "framework/application_settings_base.h"
#include "gameplay/fire.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/placeable.h"
#include "gameplay/ui/coins_view.h"
#include "support/game/game_scene_fixture.h"

namespace {

/// The game scene as the game starts it: the sound, the camera's post-processing and the HUD follow
/// the player's settings and progress.
class GameSceneTest : public TestSupport::GameSceneFixture {
 public:
  static float MixerParameter(const char* name) {
    // Starts as NAN, which equals nothing, so a parameter that was never written also fails the
    // caller's comparison.
    float value = NAN;
    const auto* mixer = Engine::AssetStore::Find<Engine::AudioMixer>(std::string(Content::GameMixerName));
    EXPECT_TRUE(mixer != nullptr && mixer->GetFloat(name, value)) << name;
    return value;
  }

  // Gives the first source whose object has this name, or null when there is none.
  static Engine::AudioSource* Source(const std::string& name) {
    for (Engine::AudioSource* source : Engine::FindObjectsOfTypeInScenes<Engine::AudioSource>()) {
      if (source->GetSceneObject().Name() == name) return source;
    }
    return nullptr;
  }
};

TEST_F(GameSceneTest, MusicAndCracklePlayOnTheirGroupsAtTheSettingsVolumes) {
  const struct {
    const char* Name;
    const char* Group;
  } loops[] = {{"Music", "Music"}, {"Crackle", "SFX"}};
  for (const auto& loop : loops) {
    Engine::AudioSource* source = Source(loop.Name);
    ASSERT_NE(source, nullptr) << loop.Name;
    EXPECT_TRUE(source->IsPlaying()) << loop.Name;
    ASSERT_NE(source->OutputAudioMixerGroup(), nullptr) << loop.Name;
    EXPECT_EQ(source->OutputAudioMixerGroup()->Name(), loop.Group);
  }
  Orvane::ApplicationSettingsBase& settings = Orvane::ApplicationSettingsBase::Instance();
  // The setting is a linear volume and the mixer works in decibels, so 1 maps to 0 dB and 0.5 to
  // 20 * log10(0.5), about -6.02 dB, the number expected for the effects below.
  EXPECT_FLOAT_EQ(MixerParameter("MusicVolume"), 20.0f * std::log10(settings.MusicVolume()));

  settings.SetSfxVolume(0.5f);
  EXPECT_NEAR(MixerParameter("SFXVolume"), -6.02f, 0.01f);
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(GameSceneTest, TheOutcomePlaysItsPhrase) {
  using Status = TheGame::GameplayManager::GameplayStatus;
  TheGame::GameplayManager& gameplay = *TheGame::GameplayManager::Instance();
  ASSERT_NE(Source("Victory"), nullptr);
  ASSERT_NE(Source("Defeat"), nullptr);
  // Entering Playing first shows that the phrase belongs to the victory and not to just any change
  // of status.
  gameplay.SetGameStatus(Status::Playing);
  EXPECT_FALSE(Source("Victory")->IsPlaying());
  gameplay.SetGameStatus(Status::Victory);
  EXPECT_TRUE(Source("Victory")->IsPlaying());
  EXPECT_FALSE(Source("Defeat")->IsPlaying());
}

TEST_F(GameSceneTest, TheCamerasPostProcessingFollowsTheSetting) {
  Engine::Camera* camera = Engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  auto* renderSettings = camera->GetComponent<Engine::CameraRenderSettings>();
  ASSERT_NE(renderSettings, nullptr);
  Orvane::ApplicationSettingsBase& settings = Orvane::ApplicationSettingsBase::Instance();
  EXPECT_EQ(renderSettings->RenderPostProcessing(), settings.PostProcessing());
  // False comes before true, so the second pass is a real change whatever value the setting had at
  // the start.
  for (const bool enabled : {false, true}) {
    settings.SetPostProcessing(enabled);
    EXPECT_EQ(renderSettings->RenderPostProcessing(), enabled);
  }
}

TEST_F(GameSceneTest, TheHudShowsTheStoredCoins) {
  const auto views = Engine::FindObjectsOfTypeInScenes<TheGame::UI::CoinsView>();
  ASSERT_EQ(views.size(), 1u);
  ASSERT_NE(views[0]->ValueText.Get(), nullptr);
  EXPECT_EQ(views[0]->ValueText->GetText(), "0");
}

}  // namespace

namespace {

TEST_F(GameSceneTest, TheCrackleFollowsHowMuchBurnsAndTheLoopsStopWhilePaused) {
  Engine::AudioSource* crackle = Source("Crackle");
  ASSERT_NE(crackle, nullptr);
  // Kept as the reference: the volume must rise above it when the fires grow and fall to zero when
  // they are out.
  const float burning = crackle->Volume();
  EXPECT_GT(burning, 0.0f) << "the first floor burns from the start";
  for (TheGame::Fire* fire : Engine::FindObjectsOfTypeInScenes<TheGame::Fire>()) {
    // Only fires whose spot is active are raised; the others add nothing that burns.
    if (fire->PlaceableRef()->IsActive()) fire->LevelUp();
  }
  Frames(1);
  EXPECT_GT(crackle->Volume(), burning) << "stronger fires crackle louder";
  for (TheGame::Fire* fire : Engine::FindObjectsOfTypeInScenes<TheGame::Fire>())
    fire->PlaceableRef()->SetIsActive(false);
  Frames(1);
  // An exact zero is wanted, not just a quieter loop.
  EXPECT_EQ(crackle->Volume(), 0.0f);

  // Pausing and resuming both have to reach the source within the call, as no frame runs before
  // either check.
  TheGame::GameplayManager::Instance()->SetIsGameplayPaused(true);
  EXPECT_FALSE(Source("Music")->IsPlaying());
  TheGame::GameplayManager::Instance()->SetIsGameplayPaused(false);
  EXPECT_TRUE(Source("Music")->IsPlaying());
}

}  // namespace
