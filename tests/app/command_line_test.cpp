#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/command_line.h"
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
                                           BadArguments{{"--data-dir"}, "--data-dir"},
                                           BadArguments{{"--fly"}, "--fly"}));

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
