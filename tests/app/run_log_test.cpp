/*
 * Checks how a run's log file is named, which folder it goes to and which older logs are removed.
 * The folder tests replace the process environment with a reader over a map, so the machine's own
 * variables play no part. The rotation tests work on real files in a temporary folder and compare
 * the names left afterwards. Their files differ only in the day within the name, so the expected
 * survivors can be read off directly.
 */
#include "app/run_log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "support/calendar_time.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

using TestSupport::CalendarTime;

// The reader holds the map by reference and returns pointers into its strings, so the map must
// outlive it and stay unchanged. A name not in the map gives null, as getenv does for an unset
// variable.
Engine::EnvironmentReader ReaderOf(const std::map<std::string, std::string>& values) {
  return [&values](const char* name) -> const char* {
    const auto found = values.find(name);
    return found == values.end() ? nullptr : found->second.c_str();
  };
}

// A set, because the order in which a directory is listed is unspecified.
std::set<std::string> FileNames(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

TEST(RunLogTest, FileNamesSortInTheOrderTheRunsBegan) {
  EXPECT_EQ(App::LogFileName(CalendarTime(2026, 12, 26, 1, 2, 3)), "towerblaze-2026-12-26T01-02-03.log");
  // The months 9 and 10 show why padding matters: as text "09" sorts before "10", but a bare "9"
  // would sort after it.
  EXPECT_LT(App::LogFileName(CalendarTime(2026, 9, 30, 23, 59, 59)),
            App::LogFileName(CalendarTime(2026, 10, 1, 0, 0, 0)));
}

TEST(RunLogTest, RunsWithAFolderOfTheirOwnKeepTheirLogsThere) {
  const std::map<std::string, std::string> player = {{"HOME", "/home/ann"}};
  const std::map<std::string, std::string> chosenState = {{"HOME", "/home/ann"}, {"XDG_STATE_HOME", "/state"}};
  const std::map<std::string, std::string> dataVariable = {{"HOME", "/home/ann"}, {"TOWERBLAZE_DATA_DIR", "/srv/tb"}};
  App::CommandLine options;
  EXPECT_EQ(App::LogFolder(options, ReaderOf(player)), fs::path("/home/ann/.local/state/towerblaze"));
  // XDG_STATE_HOME stands in for the .local/state folder under the home folder, and the game's own
  // subfolder is added to either.
  EXPECT_EQ(App::LogFolder(options, ReaderOf(chosenState)), fs::path("/state/towerblaze"));
  EXPECT_EQ(App::LogFolder(options, ReaderOf(dataVariable)), fs::path("/srv/tb/logs"));
  // From here on the option is set, and it wins over both variables.
  options.DataDir = "/tmp/run";
  EXPECT_EQ(App::LogFolder(options, ReaderOf(chosenState)), fs::path("/tmp/run/logs"));
  EXPECT_EQ(App::LogFolder(options, ReaderOf(dataVariable)), fs::path("/tmp/run/logs"));
}

class LogRotationTest : public ::testing::Test {
 protected:
  void TearDown() override { fs::remove_all(Folder); }

  // Writes the name as the content, so the file is not empty, and returns the full path.
  fs::path Touch(const std::string& name) const {
    std::ofstream(Folder / name) << name;
    return Folder / name;
  }
  // Log(4), for example, creates towerblaze-2026-12-04T10-00-00.log.
  fs::path Log(int day) const { return Touch(App::LogFileName(CalendarTime(2026, 12, day, 10, 0, 0))); }

  // Made anew for each test, since every test gets its own fixture object.
  fs::path Folder = TestSupport::MakeTempFolder();
};

TEST_F(LogRotationTest, KeepsTheNewestFiveRunsAndEverythingElse) {
  for (int day = 1; day <= 7; ++day) Log(day);
  const fs::path current = Log(8);
  Touch("notes.txt");
  // Shares the beginning of a log's name but not its ending, so it must neither be deleted nor use
  // up a place.
  Touch("towerblaze-crash.txt");
  // The current file counts among the five: of days 1 to 8, days 4 to 8 stay and three files go.
  App::RemoveOldLogFiles(Folder, App::KeptLogFiles, current);
  EXPECT_EQ(FileNames(Folder),
            (std::set<std::string>{"towerblaze-2026-12-04T10-00-00.log", "towerblaze-2026-12-05T10-00-00.log",
                                   "towerblaze-2026-12-06T10-00-00.log", "towerblaze-2026-12-07T10-00-00.log",
                                   "towerblaze-2026-12-08T10-00-00.log", "notes.txt", "towerblaze-crash.txt"}));
}

TEST_F(LogRotationTest, NeverDeletesTheCurrentFileEvenWhenItSortsFirst) {
  // A clock set back: this run's file has the oldest name.
  const fs::path current = Log(1);
  for (int day = 2; day <= 9; ++day) Log(day);
  // Day 1 takes one of the three places although it is the oldest, which leaves two for days 8 and
  // 9; days 2 to 7 go.
  App::RemoveOldLogFiles(Folder, 3, current);
  EXPECT_EQ(FileNames(Folder),
            (std::set<std::string>{"towerblaze-2026-12-01T10-00-00.log", "towerblaze-2026-12-08T10-00-00.log",
                                   "towerblaze-2026-12-09T10-00-00.log"}));
}

TEST_F(LogRotationTest, AFolderWithFewFilesOrNoneIsLeftAlone) {
  const fs::path current = Log(1);
  Log(2);
  App::RemoveOldLogFiles(Folder, App::KeptLogFiles, current);
  EXPECT_EQ(FileNames(Folder).size(), 2u);
  // Nothing is compared here: the test passes as long as a missing folder raises no exception.
  App::RemoveOldLogFiles(Folder / "missing", App::KeptLogFiles, current);
}

}  // namespace
