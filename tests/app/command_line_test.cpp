/*
 * Checks how arguments become options, then plays whole headless games with such options. The
 * parser tests compare the parsed fields, and a table of bad argument lists must each give an
 * error and no options. The later tests run the game on temporary folders and judge it by its exit
 * status, its log and the files it leaves. Runs share global platform state, so it is reset before
 * a folder is removed or a recording is replayed.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/input_recording.h"
#include "engine/platform/platform.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

TEST(CommandLineTest, ReadsEveryFlag) {
  const App::ParseResult result =
      App::ParseCommandLine({"--headless", "--frames", "12", "--data-dir", "/tmp/tb", "--version", "--help"});
  // A failed assert ends the test here with the parser's message, before the empty `Options` would
  // be dereferenced below.
  ASSERT_TRUE(result.Options) << result.Error;
  EXPECT_TRUE(result.Options->Headless);
  EXPECT_EQ(result.Options->Frames, 12);
  EXPECT_EQ(result.Options->DataDir, std::filesystem::path("/tmp/tb"));
  EXPECT_TRUE(result.Options->ShowVersion);
  EXPECT_TRUE(result.Options->ShowHelp);
  // Flags that were not given must stay false or unset, so that a run can tell an absent value
  // from a chosen one.
  EXPECT_FALSE(result.Options->FullScreen);
  EXPECT_FALSE(result.Options->Resolution);
  EXPECT_FALSE(result.Options->Screenshot);
}

TEST(CommandLineTest, ReadsTheWindowFlags) {
  const App::ParseResult result =
      App::ParseCommandLine({"--fullscreen", "--resolution", "1600x900", "--screenshot", "out/shot.png"});
  ASSERT_TRUE(result.Options) << result.Error;
  EXPECT_TRUE(result.Options->FullScreen);
  EXPECT_EQ(result.Options->Resolution, Engine::Vector2Int(1600, 900));
  EXPECT_EQ(result.Options->Screenshot, std::filesystem::path("out/shot.png"));

  // The size is taken with a capital X too, and both ends of the range are tried: 1 is accepted as
  // a side, and so is 16384, which must equal `MaxWindowSide`.
  const App::ParseResult windowed = App::ParseCommandLine({"--windowed", "--resolution", "1X16384"});
  ASSERT_TRUE(windowed.Options) << windowed.Error;
  EXPECT_FALSE(windowed.Options->FullScreen);
  EXPECT_EQ(windowed.Options->Resolution, Engine::Vector2Int(1, App::MaxWindowSide));
}

TEST(CommandLineTest, ReadsTheRecordAndReplayFlags) {
  // A recording may be combined with `--autoplay` and `--seed`; a replay refuses both, as the
  // table of bad arguments shows.
  const App::ParseResult record = App::ParseCommandLine({"--record", "run.txt", "--autoplay", "--seed", "3"});
  ASSERT_TRUE(record.Options) << record.Error;
  EXPECT_EQ(record.Options->Record, std::filesystem::path("run.txt"));
  EXPECT_FALSE(record.Options->Replay);

  // A replay still accepts a screenshot, a frame limit and headless mode, because none of these
  // contradicts what the recording holds.
  const App::ParseResult replay =
      App::ParseCommandLine({"--replay", "run.txt", "--screenshot", "end.png", "--frames", "30", "--headless"});
  ASSERT_TRUE(replay.Options) << replay.Error;
  EXPECT_EQ(replay.Options->Replay, std::filesystem::path("run.txt"));
  EXPECT_FALSE(replay.Options->Record);
}

TEST(CommandLineTest, ReadsTheTourGalleryAndLanguageFlags) {
  const App::ParseResult tour = App::ParseCommandLine({"--tour", "--record", "tour.txt", "--headless"});
  ASSERT_TRUE(tour.Options) << tour.Error;
  EXPECT_TRUE(tour.Options->Tour);
  EXPECT_FALSE(tour.Options->Screenshots);
  EXPECT_FALSE(tour.Options->Language);

  // `--screenshots` takes a folder and `--screenshot` a file. They fill different fields and
  // cannot be given together.
  const App::ParseResult gallery = App::ParseCommandLine({"--screenshots", "build/shots", "--language", "de"});
  ASSERT_TRUE(gallery.Options) << gallery.Error;
  EXPECT_FALSE(gallery.Options->Tour);
  EXPECT_EQ(gallery.Options->Screenshots, std::filesystem::path("build/shots"));
  EXPECT_EQ(gallery.Options->Language, Orvane::Localization::Languages::DE);

  using Languages = Orvane::Localization::Languages;
  // The codes are spelled in mixed case on purpose: `Ru` and `pT` must be read like `RU` and `PT`.
  const std::pair<const char*, Languages> codes[] = {{"EN", Languages::EN}, {"zh", Languages::ZH},
                                                     {"Ru", Languages::RU}, {"es", Languages::ES},
                                                     {"pT", Languages::PT}, {"FR", Languages::FR}};
  for (const auto& [code, language] : codes) {
    const App::ParseResult parsed = App::ParseCommandLine({"--language", code});
    ASSERT_TRUE(parsed.Options) << code << ": " << parsed.Error;
    EXPECT_EQ(parsed.Options->Language, language) << code;
  }
}

TEST(CommandLineTest, HelpNamesEveryFlag) {
  const std::string help = App::HelpText("towerblaze");
  // Flags that take a value are searched for with their placeholder. This also tells `--screenshot
  // FILE` from `--screenshots DIR`, since the bare `--screenshot` would be found inside the longer
  // flag.
  for (const char* flag : {"--windowed", "--fullscreen", "--resolution WxH", "--headless", "--frames N",
                           "--screenshot FILE", "--data-dir DIR", "--record FILE", "--replay FILE", "--tour",
                           "--screenshots DIR", "--language CODE", "--version", "--help"})
    EXPECT_THAT(help, ::testing::HasSubstr(flag));
}

// One argument list that must be refused, with a fragment its error has to contain. The fragment
// is usually the offending flag or value, so the message tells the player what to correct.
struct BadArguments {
  std::vector<std::string> Arguments;
  const char* ErrorMentions;
};

class CommandLineErrors : public ::testing::TestWithParam<BadArguments> {};

TEST_P(CommandLineErrors, AreReportedWithWhatWasWrong) {
  const App::ParseResult result = App::ParseCommandLine(GetParam().Arguments);
  // A refused command line yields no options at all, not a partly filled set.
  EXPECT_FALSE(result.Options);
  EXPECT_THAT(result.Error, ::testing::HasSubstr(GetParam().ErrorMentions));
}

// The cases cover missing or empty values, malformed numbers and sizes, and flags that exclude
// each other. For sizes, `16385x720` is one above the largest side, so its error must name the
// limit 16384, while `99999999999x1` exceeds a 32-bit integer and must be refused rather than wrap
// round. Blanks, signs and a third number are refused too. The excluding pairs come in varying
// order, because the conflict must be found whichever flag stands first.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineErrors,
    ::testing::Values(
        BadArguments{{"--frames"}, "--frames"}, BadArguments{{"--frames", "ten"}, "ten"},
        BadArguments{{"--frames", "-3"}, "-3"}, BadArguments{{"--frames", "5x"}, "5x"},
        BadArguments{{"--data-dir"}, "--data-dir"}, BadArguments{{"--fly"}, "--fly"},
        BadArguments{{"--resolution"}, "--resolution needs a size"}, BadArguments{{"--resolution", "1280"}, "'1280'"},
        BadArguments{{"--resolution", "1280x"}, "'1280x'"}, BadArguments{{"--resolution", "x720"}, "'x720'"},
        BadArguments{{"--resolution", "0x720"}, "'0x720'"}, BadArguments{{"--resolution", "1280x-720"}, "'1280x-720'"},
        BadArguments{{"--resolution", "-1280x720"}, "'-1280x720'"},
        BadArguments{{"--resolution", "16385x720"}, "16384"},
        BadArguments{{"--resolution", "1280x720x2"}, "'1280x720x2'"},
        BadArguments{{"--resolution", "1280 x 720"}, "'1280 x 720'"},
        BadArguments{{"--resolution", "99999999999x1"}, "'99999999999x1'"},
        BadArguments{{"--screenshot"}, "--screenshot needs a file"},
        BadArguments{{"--screenshot", ""}, "--screenshot needs a file"},
        BadArguments{{"--windowed", "--fullscreen"}, "together"},
        BadArguments{{"--record"}, "--record needs a file name"},
        BadArguments{{"--replay", ""}, "--replay needs a file name"},
        BadArguments{{"--replay", "r", "--resolution", "8x8"}, "--resolution"},
        BadArguments{{"--fullscreen", "--replay", "r"}, "--fullscreen"},
        BadArguments{{"--replay", "r", "--seed", "1"}, "--seed"},
        BadArguments{{"--autoplay", "--replay", "r"}, "--autoplay"},
        BadArguments{{"--replay", "r", "--record", "w"}, "with --record"},
        BadArguments{{"--tour", "--autoplay"}, "--tour cannot be used with --autoplay"},
        BadArguments{{"--replay", "r", "--tour"}, "--tour cannot be used with --replay"},
        BadArguments{{"--screenshots"}, "--screenshots needs a folder"},
        BadArguments{{"--screenshots", "d", "--headless"}, "with --headless"},
        BadArguments{{"--screenshots", "d", "--tour"}, "with --tour"},
        BadArguments{{"--autoplay", "--screenshots", "d"}, "with --autoplay"},
        BadArguments{{"--screenshots", "d", "--record", "w"}, "with --record"},
        BadArguments{{"--screenshots", "d", "--screenshot", "x.png"}, "with --screenshot"},
        BadArguments{{"--language"}, "--language needs a language code"},
        BadArguments{{"--language", "DEU"}, "not 'DEU'"}, BadArguments{{"--language", ""}, "not ''"}));

// Binary mode hands over the bytes as stored, which the check of the file's first three bytes and
// the comparison of whole files rely on.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(GameAppTest, FirstHeadlessRunWritesBothSaveFilesAndTheSecondWritesNothing) {
  TestSupport::LogCapture log;
  App::CommandLine options;
  options.Headless = true;
  options.Frames = 10;
  // The folder is new and empty, so both save files can only come from the first run.
  options.DataDir = TestSupport::MakeTempFolder();
  const auto settings = *options.DataDir / "settings.txt";
  const auto progress = *options.DataDir / "perstData.txt";

  EXPECT_EQ(App::RunGame(options, "towerblaze"), 0);
  EXPECT_TRUE(log.Errors().empty());
  ASSERT_TRUE(std::filesystem::exists(settings));
  ASSERT_TRUE(std::filesystem::exists(progress));
  // The progress file must begin with the three bytes of the UTF-8 byte order mark.
  EXPECT_EQ(ReadAll(progress).substr(0, 3), "\xEF\xBB\xBF");
  // A rewrite with the same content would pass a comparison of texts, so the write times are kept
  // as well.
  const auto settingsTime = std::filesystem::last_write_time(settings);
  const auto progressTime = std::filesystem::last_write_time(progress);
  const std::string settingsText = ReadAll(settings);

  // The same options and folder again: with nothing changed in ten frames, the game must leave
  // both files untouched.
  EXPECT_EQ(App::RunGame(options, "towerblaze"), 0);
  EXPECT_EQ(std::filesystem::last_write_time(settings), settingsTime);
  EXPECT_EQ(std::filesystem::last_write_time(progress), progressTime);
  EXPECT_EQ(ReadAll(settings), settingsText);
  Engine::Platform::ResetForTests();
  std::filesystem::remove_all(*options.DataDir);
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
}

// `SetUp` only names the data folder and the recording without creating either. A test writes the
// recording it wants to replay, or clears `Replay` and records one first.
class ReplayRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Options.DataDir = Folder / "data";
    Options.Replay = Folder / "run.txt";
  }
  void TearDown() override {
    Engine::Platform::ResetForTests();
    std::filesystem::remove_all(Folder);
  }

  TestSupport::LogCapture Log;
  std::filesystem::path Folder = TestSupport::MakeTempFolder();
  App::CommandLine Options;
};

TEST_F(ReplayRunTest, ARecordingThatCannotBeReplayedStopsTheRunBeforeItStarts) {
  // The header and one event are there but the end line is missing, so the frame count is unknown
  // and the recording is refused.
  WriteText(*Options.Replay, "towerblaze-input 1\ngame 0.1.0\nseed 1\nscreen 64 64\n3 key-down mouse 0\n");
  // Both modes must refuse it alike. The log is cleared on each pass so that exactly one error is
  // counted per run.
  for (const bool headless : {false, true}) {
    Log.Clear();
    Options.Headless = headless;
    EXPECT_EQ(App::RunGame(Options, "towerblaze"), 1);
    ASSERT_EQ(Log.Errors().size(), 1u);
    EXPECT_THAT(Log.Errors()[0], ::testing::HasSubstr(Options.Replay->string() + ": no end line"));
    // The fixture never creates this folder, so its absence shows that the run stopped before
    // anything was saved.
    EXPECT_FALSE(std::filesystem::exists(*Options.DataDir)) << "the game never started";
  }
}

TEST_F(ReplayRunTest, ARecordingOfAnotherVersionPlaysWithAWarning) {
  // The version differs from the running game's, which is worth one warning but does not stop the
  // replay.
  WriteText(*Options.Replay, "towerblaze-input 1\ngame 0.0.1\nseed 1\nscreen 64 48\n2 key-down return\nend 5\n");
  Options.Headless = true;
  EXPECT_EQ(App::RunGame(Options, "towerblaze"), 0) << ::testing::PrintToString(Log.Errors());
  ASSERT_EQ(Log.Warnings().size(), 1u) << ::testing::PrintToString(Log.Warnings());
  EXPECT_THAT(Log.Warnings()[0], ::testing::HasSubstr("recorded by version 0.0.1"));
  // The size comes from the recording's `screen 64 48` line, as the options set none. It is read
  // here because `TearDown` resets the platform. The 5 frames below likewise come from `end 5`.
  EXPECT_EQ(Engine::Platform::ScreenSize(), Engine::Vector2Int(64, 48));
  EXPECT_THAT(Log.Texts(Engine::LogLevel::Info), ::testing::Contains(::testing::HasSubstr("Ran 5 frames headless.")));
}

TEST_F(ReplayRunTest, AHeadlessRecordingReplaysToTheSameProgress) {
  // The fixture has set `Replay`, and this first run has to record instead.
  Options.Replay.reset();
  Options.Record = Folder / "run.txt";
  Options.Headless = true;
  Options.Autoplay = true;
  Options.Seed = 11;
  Options.Frames = 480;  // the first level won and the next one begun, which saves the progress
  ASSERT_EQ(App::RunGame(Options, "towerblaze"), 0) << ::testing::PrintToString(Log.Errors());
  const std::string recorded = ReadAll(*Options.DataDir / "perstData.txt");
  // This makes sure that the level really advanced; otherwise the comparison at the end could pass
  // on two files without any progress.
  EXPECT_THAT(recorded, ::testing::HasSubstr("\"_currentLevel\":1"));

  Engine::Platform::ResetForTests();
  App::CommandLine replay;
  replay.Headless = true;
  // A separate data folder makes the replay start without the first run's saves, so equal progress
  // must come from the recorded input and seed alone.
  replay.DataDir = Folder / "replayed";
  replay.Replay = Options.Record;
  ASSERT_EQ(App::RunGame(replay, "towerblaze"), 0) << ::testing::PrintToString(Log.Errors());
  // The whole files are compared, so any difference in the saved progress fails the test.
  EXPECT_EQ(ReadAll(*replay.DataDir / "perstData.txt"), recorded);
}

TEST_F(ReplayRunTest, WithoutASeedTheRecordingPicksOneAndWritesIt) {
  Options.Replay.reset();
  Options.Record = Folder / "run.txt";
  Options.Headless = true;
  Options.Frames = 2;
  ASSERT_EQ(App::RunGame(Options, "towerblaze"), 0) << ::testing::PrintToString(Log.Errors());
  const App::InputRecordingRead read = App::ReadInputRecording(*Options.Record);
  ASSERT_TRUE(read.Recording) << read.Error;
  EXPECT_EQ(read.Recording->FrameCount, 2);
  // The seed written to the file must be the one announced in the log, so the expected line is
  // built from the header just read.
  EXPECT_THAT(Log.Texts(Engine::LogLevel::Info),
              ::testing::Contains("Recording with the seed " + std::to_string(read.Recording->Header.Seed) + "."));
}

}  // namespace
