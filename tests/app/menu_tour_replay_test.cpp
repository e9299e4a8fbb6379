// The shipped recording of the tour of the screens, replayed through the real windowed loop offscreen
// as a player's input: title menu, settings (German), shop (the second weapon bought after
// confirming), Play, the first level won, Next. The recording checks the screens on its way; this
// test checks what was saved.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/game_app.h"
#include "engine/assets/json.h"
#include "support/game/offscreen_game_test.h"

namespace {

namespace fs = std::filesystem;

const fs::path Replays = TOWERBLAZE_REPLAYS_DIR;

/// A save file's JSON, after its byte-order mark.
Engine::Json ReadSaveFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  const std::string content = text.str();
  return Engine::Json::parse(content.size() >= 3 ? content.substr(3) : content);
}

class MenuTourReplayTest : public TestSupport::OffscreenGameTest {
 protected:
  void SetUp() override {
    OffscreenGameTest::SetUp();
    if (IsSkipped()) return;
    std::filesystem::create_directories(Data);
    std::filesystem::copy_file(Replays / "menu_tour_start" / "perstData.txt", Data / "perstData.txt");
  }
};

TEST_F(MenuTourReplayTest, TheShippedTourPassesItsChecksAndLeavesTheSavedGameItPlayed) {
  App::CommandLine options;
  options.DataDir = Data;
  options.Replay = Replays / "menu_tour.txt";
  ASSERT_EQ(App::RunGame(options, "towerblaze"), 0) << ::testing::PrintToString(Log.Errors());
  EXPECT_TRUE(Log.Errors().empty()) << ::testing::PrintToString(Log.Errors());

  const Engine::Json progress = ReadSaveFile(Data / "perstData.txt");
  EXPECT_EQ(progress["_currentLevel"], 1) << "Next was pressed after the first level";
  EXPECT_EQ(progress["_coins"], 200 - 150 + 100) << "the second weapon paid, the first level won";
  EXPECT_EQ(progress["_currentWeapon"], 1);
  EXPECT_EQ(progress["WeaponUnlocks"][1]["Unlocked"], true);
  EXPECT_EQ(progress["WeaponUnlocks"][2]["Unlocked"], false);
  const Engine::Json settings = ReadSaveFile(Data / "settings.txt");
  EXPECT_EQ(settings["_language"], 4) << "Deutsch";
}

}  // namespace
