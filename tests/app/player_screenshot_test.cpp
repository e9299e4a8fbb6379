/*
 * Checks the pictures a player takes with F12, from the file name to the finished PNG. The name
 * tests pass in a fixed time and need no game. The key tests run the whole windowed game on a
 * small replay script written during set-up, with the pictures folder redirected by an environment
 * variable. Both must be in place before RunGame is called, and the results are then read from the
 * disk and the log.
 */
#include "app/player_screenshot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "app/game_app.h"
#include "engine/platform/platform.h"
#include "engine/render/image_file.h"
#include "support/calendar_time.h"
#include "support/game/offscreen_game_test.h"

namespace {

namespace fs = std::filesystem;

using TestSupport::CalendarTime;

TEST(PlayerScreenshotNameTest, NamesTheGameAndTheLocalTimeWithLeadingZeros) {
  // Single digits are padded to two, so 1, 2, 3 becomes 01-02-03.
  EXPECT_EQ(App::PlayerScreenshotFileName(CalendarTime(2026, 12, 26, 1, 2, 3)), "Tower Blaze 2026-12-26 01-02-03.png");
  EXPECT_EQ(App::PlayerScreenshotFileName(CalendarTime(2027, 1, 5, 23, 59, 59)), "Tower Blaze 2027-01-05 23-59-59.png");
}

TEST(PlayerScreenshotNameTest, PicturesOfOneSecondAreAllKept) {
  const fs::path folder = TestSupport::MakeTempFolder();
  const std::tm time = CalendarTime(2026, 12, 26, 1, 2, 3);
  const std::string expected[] = {"Tower Blaze 2026-12-26 01-02-03.png", "Tower Blaze 2026-12-26 01-02-03 (2).png",
                                  "Tower Blaze 2026-12-26 01-02-03 (3).png"};
  for (const std::string& name : expected) {
    const fs::path path = App::FreePlayerScreenshotPath(folder, time);
    EXPECT_EQ(path, folder / name);
    // Creating the file is what makes the name taken; without it the next pass would get the same
    // path again. The temporary stream closes at the end of the statement, so the third pass finds
    // two files and must get "(3)".
    std::ofstream(path) << "taken";
  }
  fs::remove_all(folder);
}

/// Sets one environment variable for as long as it lives and puts back what was there.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : _name(name) {
    // The old value is copied into a string because setenv may invalidate the pointer that getenv
    // returned.
    if (const char* previous = getenv(name)) _previous = previous;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (_previous) {
      setenv(_name, _previous->c_str(), 1);
    } else {
      unsetenv(_name);
    }
  }
  // A copy would restore the variable twice, the first time too early.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive this object; a string literal does.
  const char* _name;
  // Empty means the variable was not set, which differs from being set to an empty string; the
  // destructor then removes it.
  std::optional<std::string> _previous;
};

/// F12 pressed in the windowed game, as a replay gives the key to the loop.
class PlayerScreenshotKeyTest : public TestSupport::OffscreenGameTest {
 protected:
  void SetUp() override {
    OffscreenGameTest::SetUp();
    // A skip in the base set-up returns only from that function, so it has to be checked again
    // here.
    if (IsSkipped()) return;
    Options.DataDir = Data;
    Options.Replay = Folder / "f12.txt";
    // The key goes down at 2 and up at 3, and the replay runs on to 6, leaving frames after the
    // press. The 96 by 64 screen is the size expected of the picture.
    std::ofstream(*Options.Replay) << "towerblaze-input 1\ngame " << Engine::Platform::ApplicationVersion()
                                   << "\nseed 1\nscreen 96 64\n2 key-down f12\n3 key-up f12\nend 6\n";
  }

  std::vector<fs::path> Pictures(const fs::path& folder) const {
    std::vector<fs::path> files;
    // A folder that was never made counts as no pictures; iterating over it would throw.
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    return files;
  }

  App::CommandLine Options;
  fs::path PicturesFolder = Folder / "pictures";
  // Declared after PicturesFolder because members are initialised in that order and this one reads
  // it. The variable is set before SetUp and restored when the test object is destroyed.
  ScopedVariable PicturesVariable{"XDG_PICTURES_DIR", PicturesFolder.string()};
};

TEST_F(PlayerScreenshotKeyTest, F12WritesTheFrameIntoTheGamesPicturesFolderAndSaysWhere) {
  ASSERT_EQ(App::RunGame(Options, "towerblaze"), 0) << ::testing::PrintToString(Log.Errors());
  const std::vector<fs::path> pictures = Pictures(PicturesFolder / "Tower Blaze");
  ASSERT_EQ(pictures.size(), 1u) << "one picture for one press";
  // The pattern must match the whole name, so a numbered one such as "... (2).png" would fail.
  EXPECT_THAT(pictures[0].filename().string(), ::testing::MatchesRegex(R"(Tower Blaze [0-9-]+ [0-9-]+\.png)"));
  const std::optional<Engine::DecodedImage> picture = Engine::ReadPng(pictures[0]);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width, 96);
  EXPECT_EQ(picture->Height, 64);
  EXPECT_THAT(Log.Texts(Engine::LogLevel::Info), ::testing::Contains("Saved the screenshot " + pictures[0].string()));
}

TEST_F(PlayerScreenshotKeyTest, APictureThatCannotBeWrittenIsAnErrorLineAndTheGamePlaysOn) {
  // A plain file in this place stops the folder from being created, whatever the user's
  // permissions.
  std::ofstream(PicturesFolder) << "a file where the folder should be";
  ASSERT_EQ(App::RunGame(Options, "towerblaze"), 0);
  ASSERT_EQ(Log.Errors().size(), 1u) << ::testing::PrintToString(Log.Errors());
  EXPECT_THAT(Log.Errors()[0], ::testing::HasSubstr("Screenshot: cannot create the folder"));
  EXPECT_THAT(Log.Errors()[0], ::testing::HasSubstr((PicturesFolder / "Tower Blaze").string()));
}

}  // namespace
