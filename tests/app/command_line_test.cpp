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

TEST(GameAppTest, HeadlessRunOfSomeFramesExitsCleanly) {
  TestSupport::LogCapture log;
  App::CommandLine options;
  options.Headless = true;
  options.Frames = 10;
  options.DataDir = TestSupport::MakeTempFolder();
  EXPECT_EQ(App::RunGame(options, "towerblaze"), 0);
  EXPECT_TRUE(log.Errors().empty());
  Engine::Platform::ResetForTests();
  std::filesystem::remove_all(*options.DataDir);
}

}  // namespace
