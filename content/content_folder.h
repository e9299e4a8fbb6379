#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/assets/json.h"

namespace Content {

/// Where the game's data files may be. An installed game keeps them beside its executable's
/// folder (`bin/../share/towerblaze`); the build tree has its source folder compiled in.
struct ContentFolderSearch {
  /// TOWERBLAZE_CONTENT_DIR: when given, the only folder looked at.
  std::optional<std::filesystem::path> Override;
  /// The running program, its links followed.
  std::filesystem::path Executable;
  /// The folder the install puts the data in, relative to the executable's folder.
  std::filesystem::path InstalledRelativeToExecutable;
  /// The source tree's data folder, for programs run from the build tree.
  std::filesystem::path SourceFolder;
};

/// The first existing folder of the search: the override, else the installed folder, else the
/// source folder. Throws std::runtime_error naming every folder looked at when none exists.
std::filesystem::path FindContentFolder(const ContentFolderSearch& search);

/// The folder of the game's data files as found for this process (see FindContentFolder).
std::filesystem::path ContentFolder();

/// Reads one data file of the content folder. A missing or malformed file makes the game unusable,
/// so it throws with a message naming the file and the fault.
Engine::Json ReadContentFile(const std::string& fileName);

}  // namespace Content
