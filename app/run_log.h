#pragma once

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "engine/platform/system_language.h"

namespace App {

/// How many runs' log files are kept in the log folder.
inline constexpr std::size_t KeptLogFiles = 5;

/// The log file of a run that began at `localTime`: "towerblaze-2026-12-26T01-02-03.log". The
/// names sort in the order the runs began.
std::string LogFileName(const std::tm& localTime);

/// Where the run's log files go: `<data folder>/logs` when the run keeps its data in a folder of
/// its own (--data-dir, TOWERBLAZE_DATA_DIR), so that such runs leave nothing in the player's
/// home; else $XDG_STATE_HOME/towerblaze (~/.local/state/towerblaze). None when no home is known.
std::optional<std::filesystem::path> LogFolder(const CommandLine& options, const Engine::EnvironmentReader& read);

/// Deletes the oldest log files of the folder (by name) until `keep` remain; `current` is never
/// deleted. Files that are not log files of a run stay.
void RemoveOldLogFiles(const std::filesystem::path& folder, std::size_t keep, const std::filesystem::path& current);

/// The game's log written to a new file of the log folder for as long as it lives, the oldest
/// files beyond `KeptLogFiles` deleted. Where the file cannot be made, one warning goes to stderr
/// and the game runs without it. Runs that only print (--help, --version) write no file.
class RunLog {
 public:
  explicit RunLog(const CommandLine& options);
  ~RunLog();
  RunLog(const RunLog&) = delete;
  RunLog& operator=(const RunLog&) = delete;

  /// The file the log goes to; none when it goes to stderr only.
  const std::optional<std::filesystem::path>& File() const { return _file; }

 private:
  std::optional<std::filesystem::path> _file;
};

}  // namespace App
