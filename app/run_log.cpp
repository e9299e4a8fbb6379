/*
 * Gives a run its own log file and limits how many such files stay in the folder. The constructor
 * picks the folder, creates it, opens a file named after the local time and then deletes the
 * oldest files; the destructor closes the log. If no file can be opened, the reason goes to stderr
 * and the object stays without one, so there is nothing to close.
 */
#include "app/run_log.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <system_error>
#include <vector>

#include "app/local_time.h"
#include "content/content_folder.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/user_folders.h"

namespace App {
namespace {

constexpr std::string_view LogFilePrefix = "towerblaze-";
constexpr std::string_view LogFileExtension = ".log";

// Both ends of the name must match, which keeps other files in the folder out of the clean-up.
bool IsRunLogFile(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  return name.starts_with(LogFilePrefix) && name.ends_with(LogFileExtension);
}

std::filesystem::path Absolute(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  // Falls back to the path as given when it cannot be made absolute.
  return error ? path : absolute;
}

/// Opens this run's file; none, with the reason in `error`, when it cannot be made.
std::optional<std::filesystem::path> OpenRunLogFile(const CommandLine& options, std::string& error) {
  const std::optional<std::filesystem::path> folder = LogFolder(options, Engine::UserFolders::ProcessEnvironment());
  if (!folder) {
    error = "no home folder is known (set HOME or XDG_STATE_HOME)";
    return std::nullopt;
  }
  std::error_code created;
  std::filesystem::create_directories(*folder, created);
  if (created) {
    error = "cannot create " + folder->string() + ": " + created.message();
    return std::nullopt;
  }
  const std::filesystem::path file = *folder / LogFileName(LocalTimeNow());
  if (!Engine::Log::OpenFile(file, &error)) {
    // The right side is built before the assignment, so the reason that OpenFile left in `error`
    // is kept at the end of the message.
    error = "cannot open " + file.string() + ": " + error;
    return std::nullopt;
  }
  // Runs after the new file is open, so that file counts towards the limit: five older logs and
  // this one make six, and the oldest goes.
  RemoveOldLogFiles(*folder, KeptLogFiles, file);
  return file;
}

/// Where the game's data files come from; the start says why when there are none.
std::string ContentFolderLine() {
  // Looking for the folder may throw. Here it only supplies text for a log line, so the exception
  // ends in a different wording.
  try {
    return "game data in " + Content::ContentFolder().string();
  } catch (const std::exception&) {
    return "no game data folder found";
  }
}

}  // namespace

std::string LogFileName(const std::tm& localTime) {
  // The fields run from year to second with leading zeros, which is what lets a plain sort by name
  // put the oldest first.
  char stamp[32];
  const std::size_t length = std::strftime(stamp, sizeof(stamp), "%Y-%m-%dT%H-%M-%S", &localTime);
  return std::string(LogFilePrefix) + std::string(stamp, length) + std::string(LogFileExtension);
}

std::optional<std::filesystem::path> LogFolder(const CommandLine& options, const Engine::EnvironmentReader& read) {
  if (options.DataDir) return Absolute(*options.DataDir) / "logs";
  // An empty variable is treated like one that is not set.
  if (const char* dataFolder = read("TOWERBLAZE_DATA_DIR"); dataFolder != nullptr && *dataFolder != '\0') {
    return Absolute(dataFolder) / "logs";
  }
  const std::optional<std::filesystem::path> state = Engine::UserFolders::State(read);
  if (!state) return std::nullopt;
  return *state / "towerblaze";
}

void RemoveOldLogFiles(const std::filesystem::path& folder, std::size_t keep, const std::filesystem::path& current) {
  std::error_code error;
  std::vector<std::filesystem::path> logs;
  // A folder that cannot be listed yields no entries, and the size test below then returns without
  // deleting.
  for (auto entry = std::filesystem::directory_iterator(folder, error);
       !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    if (entry->is_regular_file(error) && IsRunLogFile(entry->path())) logs.push_back(entry->path());
  }
  // Besides saving work, this keeps the unsigned subtraction below from wrapping round.
  if (logs.size() <= keep) return;
  std::sort(logs.begin(), logs.end());
  std::size_t excess = logs.size() - keep;
  for (const std::filesystem::path& log : logs) {
    if (excess == 0) break;
    // Skipped without lowering `excess`, so the next oldest goes instead. With seven logs and
    // `keep` 5, two others are removed even if `current` sorts first.
    if (log == current) continue;
    std::filesystem::remove(log, error);
    // Counted even when the removal failed, so the loop does not go on to a newer log in its
    // place.
    --excess;
  }
}

RunLog::RunLog(const CommandLine& options) {
  if (options.ShowHelp || options.ShowVersion) return;
  std::string error;
  _file = OpenRunLogFile(options, error);
  if (!_file) {
    std::fprintf(stderr, "[warning] The log goes to this terminal only: %s.\n", error.c_str());
    return;
  }
  // Logged after the file is open, so that the line lands in it.
  Engine::Log::Info("Tower Blaze " + std::string(Engine::Platform::ApplicationVersion()) + ", " + ContentFolderLine() +
                    "; this log is kept in " + _file->string());
}

RunLog::~RunLog() {
  if (_file) Engine::Log::CloseFile();
}

}  // namespace App
