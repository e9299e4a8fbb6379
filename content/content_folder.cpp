/*
 * Finds the folder that holds the game's data files and reads JSON from it. A read asks for the
 * folder, which gathers the candidates from the environment, the running program's path and two
 * compiled-in paths, then takes the first that exists. Nothing is cached, so each read repeats the
 * whole search. Failures surface as std::runtime_error with the path in the message.
 */
#include "content/content_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace Content {
namespace {

// Uses the error_code overload so that a missing or unreachable path counts as "not a folder"
// instead of throwing, which lets the search move on to its next candidate.
bool IsFolder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

// A variable set to nothing counts as unset, so it leads to the normal search and not to the
// override error.
std::optional<std::filesystem::path> OverrideFromEnvironment() {
  const char* folder = std::getenv("TOWERBLAZE_CONTENT_DIR");
  if (folder == nullptr || *folder == '\0') return std::nullopt;
  return std::filesystem::path(folder);
}

/// The running program; empty where /proc is not there.
std::filesystem::path RunningExecutable() {
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : executable;
}

}  // namespace

std::filesystem::path FindContentFolder(const ContentFolderSearch& search) {
  // An override settles the search either way: a mistyped folder throws here rather than quietly
  // falling back to other data.
  if (search.Override) {
    if (IsFolder(*search.Override)) return *search.Override;
    throw std::runtime_error("The game's content folder " + search.Override->string() +
                             " (TOWERBLAZE_CONTENT_DIR) does not exist.");
  }
  std::string looked;
  if (!search.Executable.empty()) {
    // For example, /opt/bin/game with ../share/towerblaze gives /opt/share/towerblaze; the ".." is
    // resolved on the text alone, without following links.
    const std::filesystem::path installed =
        (search.Executable.parent_path() / search.InstalledRelativeToExecutable).lexically_normal();
    if (IsFolder(installed)) return installed;
    looked = installed.string() + " and ";
  }
  if (IsFolder(search.SourceFolder)) return search.SourceFolder;
  throw std::runtime_error("The game's content folder was not found: looked in " + looked +
                           search.SourceFolder.string() + " (TOWERBLAZE_CONTENT_DIR names another folder).");
}

std::filesystem::path ContentFolder() {
  return FindContentFolder({.Override = OverrideFromEnvironment(),
                            .Executable = RunningExecutable(),
                            .InstalledRelativeToExecutable = TOWERBLAZE_INSTALLED_CONTENT_DIR,
                            .SourceFolder = TOWERBLAZE_CONTENT_DIR});
}

Engine::Json ReadContentFile(const std::string& fileName) {
  const std::filesystem::path path = ContentFolder() / fileName;
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("Game content file " + path.string() + " cannot be opened.");
  std::stringstream text;
  text << file.rdbuf();
  // The parser knows only the text, so its error is rethrown with the file's path added.
  try {
    return Engine::Json::parse(text.str());
  } catch (const Engine::Json::exception& error) {
    throw std::runtime_error("Game content file " + path.string() + " is not valid JSON: " + error.what());
  }
}

}  // namespace Content
