// The start-up path of a run: a broken data file ends it at once, with one line.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/command_line.h"
#include "app/game_app.h"
#include "content/content_folder.h"
#include "engine/platform/platform.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

/// A copy of the shipped content folder, taken by the game while it lives, with one file broken.
class BrokenContent {
 public:
  // The order matters: the shipped files are copied and the chosen one is read and broken before
  // the variable points the game at the copy.
  BrokenContent(const std::string& fileName, const std::function<void(Engine::Json&)>& breakIt)
      : _folder(TestSupport::MakeTempFolder()) {
    // Without a recursive option this copies the files directly in the folder and does not descend
    // into subfolders.
    std::filesystem::copy(Content::ContentFolder(), _folder);
    Engine::Json file = Content::ReadContentFile(fileName);
    breakIt(file);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before any run reads it.
    std::ofstream(_folder / fileName) << file.dump(1);
    setenv("TOWERBLAZE_CONTENT_DIR", _folder.c_str(), 1);
  }
  // Unsetting the variable lets the next case copy the shipped files again instead of this broken
  // set.
  ~BrokenContent() { unsetenv("TOWERBLAZE_CONTENT_DIR"); }
  BrokenContent(const BrokenContent&) = delete;
  BrokenContent& operator=(const BrokenContent&) = delete;

 private:
  std::filesystem::path _folder;
};

TEST(GameStartTest, ABrokenContentFileStopsTheStartWithOneErrorNamingTheFileAndTheKeyPath) {
  const struct {
    const char* File;
    // Edits the parsed file in place and may replace it whole, as the first case does with an
    // empty array. Number cases step just outside the range, such as 2147483648, one above the
    // largest 32-bit integer.
    std::function<void(Engine::Json&)> Break;
    const char* Message;
  } cases[] = {
      {"game_data.json", [](Engine::Json& file) { file = Engine::Json::array(); },
       "game_data.json: the file must be an object of fields, not []"},
      {"game_data.json", [](Engine::Json& file) { file["Levels"][0]["CoinsGain"] = 2147483648; },
       "game_data.json: Levels[0].CoinsGain must be a whole number from 0 to 2147483647, not 2147483648"},
      {"game_data.json", [](Engine::Json& file) { file["Levels"] = Engine::Json::array(); },
       "game_data.json: Levels must hold at least 1 entry, not 0"},
      {"game_data.json", [](Engine::Json& file) { file["Weapons"][2]["Key"] = 99; },
       "game_data.json: Weapons[2].Key must be a whole number from 0 to 5, not 99"},
      {"localization.json", [](Engine::Json& file) { file["entries"].erase(1); },
       R"(localization.json: entries have no ZH text for the key "play")"},
      {"localization.json", [](Engine::Json& file) { file["entries"] = Engine::Json::array(); },
       "localization.json: entries must hold at least 1 entry, not 0"},
      {"towers.json", [](Engine::Json& file) { file["Towers"][1]["FloorCount"] = "tall"; },
       R"(towers.json: Towers[1].FloorCount must be a whole number from 2 to 40, not "tall")"},
      {"weapons.json", [](Engine::Json& file) { file[3]["Damage"] = -1; },
       "weapons.json: [3].Damage must be a whole number from 1 to 2147483647, not -1"},
  };
  for (const auto& test : cases) {
    TestSupport::LogCapture log;
    // It lives for one pass of the loop, so the variable is set during the run and cleared before
    // the next case.
    const BrokenContent content(test.File, test.Break);
    App::CommandLine options;
    options.Headless = true;
    options.Frames = 5;
    options.DataDir = TestSupport::MakeTempFolder();
    EXPECT_EQ(App::RunGame(options, "towerblaze"), 1) << test.Message;
    // Exactly one line is allowed, so a broken file must not set off further errors.
    EXPECT_THAT(log.Errors(), ::testing::ElementsAre(std::string("The game cannot start: ") + test.Message));
    Engine::Platform::ResetForTests();
  }
}

}  // namespace
