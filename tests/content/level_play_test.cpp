/*
 * Plays whole levels in the real game scene, in steps of 0.1 s, and checks how they end. One test
 * lets the fire burn until the level is lost, one adds a scripted player that puts out every fire
 * and then follows the coins and the level number into the progress file, and one builds each of
 * the first three levels. Setting the status to Playing starts a level; PlayUntilDecided then runs
 * it until the game itself changes the status.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/game_registration.h"
#include "engine/assets/json.h"
#include "engine/assets/object_search.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "gameplay/building.h"
#include "gameplay/fire.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/level_manager.h"
#include "gameplay/persistent_data_storage.h"
#include "gameplay/shooting/damager.h"
#include "support/game/game_scene_fixture.h"

using namespace TheGame;

namespace {

/// Plays like a player who keeps the jet on every burning fire: one hit per frame on the current
/// level of each fire whose spot burns.
class ScriptedPlayer : public Engine::Component {
 protected:
  // Needs a Damager on the same object. The fires are searched anew each frame, so one that has
  // just spread is hit as soon as its spot is active.
  void onFrame() override {
    auto* damager = GetComponent<Shooting::Damager>();
    for (Fire* fire : Engine::FindObjectsOfTypeInScenes<Fire>()) {
      if (fire->PlaceableRef() == nullptr || !fire->PlaceableRef()->IsActive()) continue;
      const auto level = static_cast<std::size_t>(fire->CurrentLevel());
      // The index is checked before use, so a level outside the list is skipped.
      if (level < fire->FireLevels.size()) damager->DoDamage(fire->FireLevels[level].Dmg);
    }
  }
};

class LevelPlayTest : public TestSupport::GameSceneFixture {
 public:
  void SetUp() override {
    GameSceneFixture::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so without this check the
    // lines below would run on a half-built scene.
    if (HasFatalFailure()) return;
    ASSERT_NE(GameplayManager::Instance(), nullptr);
    ASSERT_NE(Building::Instance(), nullptr);
  }

  /// Runs frames of 0.1 s until the status is no longer `Playing` or `limit` seconds passed.
  void PlayUntilDecided(float limit) {
    for (float t = 0;
         t < limit && GameplayManager::Instance()->GameStatus() == GameplayManager::GameplayStatus::Playing;
         t += 0.1f) {
      Frames(1, 0.1f);
    }
  }

  int BurningFires() {
    int burning = 0;
    for (Fire* fire : Engine::FindObjectsOfTypeInScenes<Fire>()) burning += fire->PlaceableRef()->IsActive() ? 1 : 0;
    return burning;
  }

  // Reads the progress back from disk, which shows that it was saved and not merely changed in
  // memory.
  Engine::Json ReadProgressFile() {
    std::ifstream file(DataFolder() / "perstData.txt", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::string content = text.str();
    // Drops the three bytes of a UTF-8 byte order mark, if there is one, so the JSON starts at the
    // first byte.
    if (content.rfind("\xEF\xBB\xBF", 0) == 0) content.erase(0, 3);
    return Engine::Json::parse(content);
  }
};

TEST_F(LevelPlayTest, FireLeftAloneClimbsToTheTopAndTheLevelIsLost) {
  EXPECT_GT(BurningFires(), 0) << "the first floor burns from the start";
  GameplayManager::Instance()->SetGameStatus(GameplayManager::GameplayStatus::Playing);
  PlayUntilDecided(300.0f);
  EXPECT_EQ(GameplayManager::Instance()->GameStatus(), GameplayManager::GameplayStatus::Defeat);
  // Two paces of 8 s make 16 s; a loss before that would mean the fire climbs too fast.
  EXPECT_GE(Engine::Time::Seconds(), 16.0f) << "each 8 s pace climbs a floor and spreads at most one more";
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(LevelPlayTest, PuttingOutEveryFireWinsAndPaysTheLevelsCoins) {
  Engine::SceneObject& player = Engine::SceneObject::Create("Player");
  player.AddComponent<Shooting::Damager>();
  player.AddComponent<ScriptedPlayer>();
  GameplayManager::Instance()->SetGameStatus(GameplayManager::GameplayStatus::Playing);
  PlayUntilDecided(120.0f);
  ASSERT_EQ(GameplayManager::Instance()->GameStatus(), GameplayManager::GameplayStatus::Victory);
  EXPECT_EQ(BurningFires(), 0);

  PersistentDataStorage& progress = PersistentDataStorage::Instance();
  // Taken before the level is finished, so the test expects a gain of 100 whatever the stored
  // amount was.
  const int coinsBefore = progress.Coins();
  LevelManager::Instance()->FinishLevel();
  LevelManager::Instance()->NextLevel();
  EXPECT_EQ(progress.Coins(), coinsBefore + 100);
  EXPECT_EQ(progress.CurrentLevel(), 1);
  const Engine::Json saved = ReadProgressFile();
  EXPECT_EQ(saved["_coins"].get<int>(), coinsBefore + 100);
  EXPECT_EQ(saved["_currentLevel"].get<int>(), 1);
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(LevelPlayTest, EveryLevelOfTheGameDataBuilds) {
  for (int level = 0; level < 3; ++level) {
    // Must come before the load, because the scene is built for the level stored at that time.
    PersistentDataStorage::Instance().SetCurrentLevel(level);
    Engine::SceneManager::Load(Content::GameSceneName);
    ASSERT_NE(Building::Instance(), nullptr) << "level " << level;
    EXPECT_GT(BurningFires(), 0) << "level " << level;
  }
  EXPECT_TRUE(Log.Errors().empty());
}

}  // namespace
