/*
 * Checks the log's optional file: lines are readable at once, reopening appends, and a failed open
 * leaves logging as it was. The file and the sink are separate outputs, and the capture stands in
 * as the sink throughout. Each test works in its own temporary folder.
 */
#include "engine/core/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Reads through a second handle, so it sees what has reached the file and not what the log still
// buffers.
std::string ReadAll(const fs::path& file) {
  std::ifstream stream(file);
  std::stringstream text;
  text << stream.rdbuf();
  return text.str();
}

class LogFileTest : public ::testing::Test {
 protected:
  // The log is process-wide, so the file is closed before its folder goes; otherwise later tests
  // would still write to it.
  void TearDown() override {
    Engine::Log::CloseFile();
    fs::remove_all(Folder);
  }

  TestSupport::LogCapture Capture;  // keeps the lines off the test's stderr
  fs::path Folder = TestSupport::MakeTempFolder();
};

TEST_F(LogFileTest, EveryLineIsInTheFileAsSoonAsItIsWritten) {
  const fs::path file = Folder / "run.log";
  ASSERT_TRUE(Engine::Log::OpenFile(file));
  Engine::Log::Info("first");
  // Read while the file is still open: what a crash right now would leave.
  EXPECT_THAT(ReadAll(file), ::testing::MatchesRegex(R"([0-9]{2}:[0-9]{2}:[0-9]{2} \[info\] first
)"));
  Engine::Log::Warning("second");
  Engine::Log::Error("third");
  EXPECT_THAT(ReadAll(file), ::testing::MatchesRegex(R"(.* \[info\] first
.* \[warning\] second
.* \[error\] third
)"));
  EXPECT_EQ(Capture.Lines().size(), 3u) << "the sink still hears every line";
}

TEST_F(LogFileTest, AFileOpenedAgainIsAppendedToAndAClosedOneHearsNoMore) {
  const fs::path file = Folder / "run.log";
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // the log opens it.
  std::ofstream(file) << "earlier run\n";
  ASSERT_TRUE(Engine::Log::OpenFile(file));
  Engine::Log::Info("this run");
  Engine::Log::CloseFile();
  Engine::Log::Info("after closing");
  EXPECT_THAT(ReadAll(file), ::testing::MatchesRegex(R"(earlier run
.* \[info\] this run
)"));
}

TEST_F(LogFileTest, AFileThatCannotBeOpenedSaysWhyAndTheLogGoesOn) {
  std::string error;
  // OpenFile does not create the absent parent folder, so opening fails.
  EXPECT_FALSE(Engine::Log::OpenFile(Folder / "missing" / "run.log", &error));
  EXPECT_THAT(error, ::testing::HasSubstr("No such file"));
  Engine::Log::Info("still heard");
  // One line in all: the failed open reports through its error argument and logs nothing itself.
  EXPECT_EQ(Capture.Lines().size(), 1u);
}

}  // namespace
