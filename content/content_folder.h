#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/json.h"

namespace Content {

/// The folder of the game's data files: TOWERBLAZE_CONTENT_DIR when set, else the build's own
/// content/data folder.
std::filesystem::path ContentFolder();

/// Reads one data file of the content folder. A missing or malformed file makes the game unusable,
/// so it throws with a message naming the file and the fault.
Engine::Json ReadContentFile(const std::string& fileName);

}  // namespace Content
