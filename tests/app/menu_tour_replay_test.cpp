// The shipped recording of the tour of the screens, replayed through the real windowed loop offscreen
// as a player's input: title menu, settings (German), shop (the second weapon bought after
// confirming), Play, the first level won, Next. The recording checks the screens on its way; this
// test checks what was saved.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/game_app.h"
#include "engine/assets/json.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/platform.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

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

class MenuTourReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* driver = getenv("SDL_VIDEODRIVER")) _previousDriver = driver;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    if (!Engine::GlWindow::Create({.Size = {8, 8}, .Hidden = true}, &error)) {
      GTEST_SKIP() << "no OpenGL context here: " << error;
    }
    fs::create_directories(Data);
    fs::copy_file(Replays / "menu_tour_start" / "perstData.txt", Data / "perstData.txt");
  }
  void TearDown() override {
    if (_previousDriver) {
      setenv("SDL_VIDEODRIVER", _previousDriver->c_str(), 1);
    } else {
      unsetenv("SDL_VIDEODRIVER");
    }
    Engine::Platform::ResetForTests();
    fs::remove_all(Folder);
  }

  TestSupport::LogCapture Log;
  fs::path Folder = TestSupport::MakeTempFolder();
  fs::path Data = Folder / "data";

 private:
  std::optional<std::string> _previousDriver;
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
