#include "app/command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "engine/platform/platform.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

TEST(CommandLineTest, ReadsEveryFlag) {
  const App::ParseResult result =
      App::ParseCommandLine({"--headless", "--frames", "12", "--data-dir", "/tmp/tb", "--version", "--help"});
  ASSERT_TRUE(result.Options) << result.Error;
  EXPECT_TRUE(result.Options->Headless);
  EXPECT_EQ(result.Options->Frames, 12);
  EXPECT_EQ(result.Options->DataDir, std::filesystem::path("/tmp/tb"));
  EXPECT_TRUE(result.Options->ShowVersion);
  EXPECT_TRUE(result.Options->ShowHelp);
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

  const App::ParseResult windowed = App::ParseCommandLine({"--windowed", "--resolution", "1X16384"});
  ASSERT_TRUE(windowed.Options) << windowed.Error;
  EXPECT_FALSE(windowed.Options->FullScreen);
  EXPECT_EQ(windowed.Options->Resolution, Engine::Vector2Int(1, App::MaxWindowSide));
}

TEST(CommandLineTest, HelpNamesEveryFlag) {
  const std::string help = App::HelpText("towerblaze");
  for (const char* flag : {"--windowed", "--fullscreen", "--resolution WxH", "--headless", "--frames N",
                           "--screenshot FILE", "--data-dir DIR", "--version", "--help"})
    EXPECT_THAT(help, ::testing::HasSubstr(flag));
}

struct BadArguments {
  std::vector<std::string> Arguments;
  const char* ErrorMentions;
};

class CommandLineErrors : public ::testing::TestWithParam<BadArguments> {};

TEST_P(CommandLineErrors, AreReportedWithWhatWasWrong) {
  const App::ParseResult result = App::ParseCommandLine(GetParam().Arguments);
  EXPECT_FALSE(result.Options);
  EXPECT_THAT(result.Error, ::testing::HasSubstr(GetParam().ErrorMentions));
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineErrors,
                         ::testing::Values(BadArguments{{"--frames"}, "--frames"},
                                           BadArguments{{"--frames", "ten"}, "ten"},
                                           BadArguments{{"--frames", "-3"}, "-3"},
                                           BadArguments{{"--frames", "5x"}, "5x"},
                                           BadArguments{{"--data-dir"}, "--data-dir"}, BadArguments{{"--fly"}, "--fly"},
                                           BadArguments{{"--resolution"}, "--resolution needs a size"},
                                           BadArguments{{"--resolution", "1280"}, "'1280'"},
                                           BadArguments{{"--resolution", "1280x"}, "'1280x'"},
                                           BadArguments{{"--resolution", "x720"}, "'x720'"},
                                           BadArguments{{"--resolution", "0x720"}, "'0x720'"},
                                           BadArguments{{"--resolution", "1280x-720"}, "'1280x-720'"},
                                           BadArguments{{"--resolution", "-1280x720"}, "'-1280x720'"},
                                           BadArguments{{"--resolution", "16385x720"}, "16384"},
                                           BadArguments{{"--resolution", "1280x720x2"}, "'1280x720x2'"},
                                           BadArguments{{"--resolution", "1280 x 720"}, "'1280 x 720'"},
                                           BadArguments{{"--resolution", "99999999999x1"}, "'99999999999x1'"},
                                           BadArguments{{"--screenshot"}, "--screenshot needs a file"},
                                           BadArguments{{"--screenshot", ""}, "--screenshot needs a file"},
                                           BadArguments{{"--windowed", "--fullscreen"}, "together"}));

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
  options.DataDir = TestSupport::MakeTempFolder();
  const auto settings = *options.DataDir / "settings.txt";
  const auto progress = *options.DataDir / "perstData.txt";

  EXPECT_EQ(App::RunGame(options, "towerblaze"), 0);
  EXPECT_TRUE(log.Errors().empty());
  ASSERT_TRUE(std::filesystem::exists(settings));
  ASSERT_TRUE(std::filesystem::exists(progress));
  EXPECT_EQ(ReadAll(progress).substr(0, 3), "\xEF\xBB\xBF");
  const auto settingsTime = std::filesystem::last_write_time(settings);
  const auto progressTime = std::filesystem::last_write_time(progress);
  const std::string settingsText = ReadAll(settings);

  EXPECT_EQ(App::RunGame(options, "towerblaze"), 0);
  EXPECT_EQ(std::filesystem::last_write_time(settings), settingsTime);
  EXPECT_EQ(std::filesystem::last_write_time(progress), progressTime);
  EXPECT_EQ(ReadAll(settings), settingsText);
  Engine::Platform::ResetForTests();
  std::filesystem::remove_all(*options.DataDir);
}

}  // namespace
