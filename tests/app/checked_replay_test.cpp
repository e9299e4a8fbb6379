// Runs of the whole game, headless, that end by themselves: replays whose checks pass or fail, the
// tour, a requested quit and the language chosen on the command line.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/game_app.h"
#include "app/input_recording.h"
#include "engine/platform/platform.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Binary mode keeps line ends as they are stored. A file that cannot be opened yields an empty
// string, so a missing file shows up as a failed text match.
std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
}

/// A recording of 40 frames without input, holding `checks`.
std::string RecordingWithChecks(const std::string& checks) {
  // The checks sit between the header and the end line, so each check must bring its own newline;
  // without it `end 40` would run on from the last check.
  return "towerblaze-input 1\ngame 0.1.0\nseed 3\nscreen 640 360\n" + checks + "end 40\n";
}

// `Folder` is made while the fixture is constructed, so `SetUp` can already build the data path
// below it. Platform state, such as a requested quit, is global and is therefore reset after each
// test.
class CheckedRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Options.Headless = true;
    Options.DataDir = Folder / "data";
  }
  void TearDown() override {
    Engine::Platform::ResetForTests();
    fs::remove_all(Folder);
  }

  /// Replays `text` headless; returns the exit status.
  int Replay(const std::string& text) {
    WriteText(Folder / "run.txt", text);
    // `Options` persists between calls, so a second `Replay` in one test runs on the same data
    // folder and with whatever the test has set since.
    Options.Replay = Folder / "run.txt";
    return App::RunGame(Options, "towerblaze");
  }

  std::vector<std::string> Infos() const { return Log.Texts(Engine::LogLevel::Info); }

  TestSupport::LogCapture Log;
  fs::path Folder = TestSupport::MakeTempFolder();
  App::CommandLine Options;
};

TEST_F(CheckedRunTest, AReplayWhoseChecksAllPassExitsZero) {
  // The checks are written in frame order and lie within the 40 frames of the recording, the first
  // at frame 0.
  EXPECT_EQ(Replay(RecordingWithChecks("0 check-text \"Main Menu/Card/Play/Caption\" \"Play\"\n"
                                       "30 check-menus Main Menu\n"
                                       "30 check-text \"Main Menu/Card/Title\" \"<b>Tower Blaze</b>\"\n")),
            0)
      << ::testing::PrintToString(Log.Errors());
  EXPECT_TRUE(Log.Errors().empty());
  EXPECT_THAT(Infos(), ::testing::Contains("Ran 40 frames headless."));
}

TEST_F(CheckedRunTest, AReplayWhoseScreenDiffersRunsToItsEndAndExitsOneNamingEachFailedCheck) {
  EXPECT_EQ(Replay(RecordingWithChecks("10 check-menus Main Menu\n"
                                       "20 check-menus Main Menu, Shop Menu\n"
                                       "25 check-text \"Main Menu/Card/Play/Caption\" \"Spielen\"\n"
                                       "30 check-text \"Main Menu/Card/Nothing\" \"Play\"\n")),
            1);
  // The check at frame 10 passes, so exactly three errors remain, in the order of their frames. A
  // label that does not exist is reported apart from one with the wrong text.
  EXPECT_THAT(Log.Errors(),
              ::testing::ElementsAre("The replay's check before frame 20 failed: it expected the open menus to be "
                                     "\"Main Menu, Shop Menu\", the screen shows \"Main Menu\".",
                                     "The replay's check before frame 25 failed: it expected the label Main "
                                     "Menu/Card/Play/Caption to read \"Spielen\", the screen shows \"Play\".",
                                     "The replay's check before frame 30 failed: it expected the label Main "
                                     "Menu/Card/Nothing to read \"Play\", the screen shows no label there."));
  // The full frame count shows that a failed check does not cut the run short.
  EXPECT_THAT(Infos(), ::testing::Contains("Ran 40 frames headless."));
  EXPECT_THAT(Infos(), ::testing::Contains("3 of the replay's 4 checks failed."));
}

TEST_F(CheckedRunTest, TheLanguageAskedForShowsAndIsSavedAsThePlayersChoice) {
  Options.Language = Orvane::Localization::Languages::DE;
  EXPECT_EQ(Replay(RecordingWithChecks("0 check-text \"Main Menu/Card/Play/Caption\" \"Spielen\"\n")), 0)
      << ::testing::PrintToString(Log.Errors());
  // The settings file holds the language as a number, and DE is stored as 4.
  EXPECT_THAT(ReadAll(*Options.DataDir / "settings.txt"), HasSubstr("\"_language\":4"));

  Log.Clear();
  // The second run is given no language but the same data folder, so it has to find German from
  // what the first run left.
  Options.Language.reset();
  EXPECT_EQ(Replay(RecordingWithChecks("0 check-text \"Main Menu/Card/Play/Caption\" \"Spielen\"\n")), 0)
      << "the next run keeps the choice: " << ::testing::PrintToString(Log.Errors());
}

TEST_F(CheckedRunTest, TheToursRecordingHoldsWhatItReadAndItsReplayPassesEveryCheck) {
  Options.Tour = true;
  Options.Seed = 5;
  Options.Record = Folder / "tour.txt";
  const int toured = App::RunGame(Options, "towerblaze");
  // Until every screen of the walk exists, the tour stops where one is missing, with status 1.
  const std::vector<std::string> errors = Log.Errors();
  // Both outcomes are accepted, but status and log must agree: 0 without errors, or 1 with the
  // single line that names where the tour stopped.
  EXPECT_EQ(toured, errors.empty() ? 0 : 1);
  if (toured != 0) {
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::StartsWith("The tour stopped at \""));
  } else {
    EXPECT_THAT(Infos(), ::testing::Contains("The tour is finished."));
  }
  EXPECT_THAT(Infos(), ::testing::Contains("Tour: look at the title menu."));
  EXPECT_THAT(Infos(), ::testing::Contains("Tour: open the settings."));
  const App::InputRecordingRead tour = App::ReadInputRecording(*Options.Record);
  // These two asserts leave the test early, since the lines below dereference `Recording` and read
  // its first check.
  ASSERT_TRUE(tour.Recording) << tour.Error;
  ASSERT_FALSE(tour.Recording->Checks.empty());
  EXPECT_EQ(tour.Recording->Checks[0],
            (App::RecordedCheck{0, {App::ScreenCheck::Kind::LabelText, "Main Menu/Card/Play/Caption", "Play"}}));

  // The replay starts from a reset platform, an empty log and a data folder of its own, so neither
  // the tour's saves nor its errors can affect the result.
  Engine::Platform::ResetForTests();
  Log.Clear();
  App::CommandLine replay;
  replay.Headless = true;
  replay.DataDir = Folder / "replayed";
  replay.Replay = Options.Record;
  EXPECT_EQ(App::RunGame(replay, "towerblaze"), 0) << ::testing::PrintToString(Log.Errors());
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(CheckedRunTest, AQuitAskedForEndsTheRunAfterThatFrameWithStatusZero) {
  Options.Record = Folder / "run.txt";
  Options.Seed = 1;
  Options.Frames = 300;
  // The request is made before the run begins, yet one frame is still played: of the 300 allowed
  // only 1 runs, and the recording closes with `end 1`.
  Engine::Platform::RequestQuit();
  EXPECT_EQ(App::RunGame(Options, "towerblaze"), 0) << ::testing::PrintToString(Log.Errors());
  EXPECT_THAT(Infos(), ::testing::Contains("Ran 1 frames headless."));
  EXPECT_THAT(ReadAll(*Options.Record), ::testing::EndsWith("\nend 1\n"));
}

}  // namespace
