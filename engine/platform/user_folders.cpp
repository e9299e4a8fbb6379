/*
 * Finds the home, pictures and state folders from environment variables, with fallbacks. Values
 * pass through AbsolutePath or ResolvedUserDir, which turn relative paths into "none" so that the
 * next source is tried. Home supports the other lookups: it is what "$HOME" expands to and the
 * base of the default folders. The folders are only named here; nothing checks that they exist or
 * creates them.
 */
#include "engine/platform/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Engine::UserFolders {
namespace {

// Also passed to the environment reader through data(), so it must remain a whole, null-terminated
// literal.
constexpr std::string_view PicturesKey = "XDG_PICTURES_DIR";
constexpr std::string_view HomeVariable = "$HOME";

// Unset, empty and relative values all count as absent.
std::optional<std::filesystem::path> AbsolutePath(const char* value) {
  if (value == nullptr) return std::nullopt;
  std::filesystem::path path(value);
  if (path.empty() || !path.is_absolute()) return std::nullopt;
  return path;
}

std::optional<std::filesystem::path> PasswordDatabaseHome() {
  // sysconf gives -1 when the system names no limit; 16384 bytes are used then.
  const long bufferSize = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<std::size_t>(bufferSize > 0 ? bufferSize : 16384));
  passwd entry{};
  passwd* found = nullptr;
  // A return of 0 with a null `found` means the user has no entry, so both are checked. The
  // entry's strings live in `buffer`, hence the path is copied out before returning.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return std::nullopt;
  return AbsolutePath(found->pw_dir);
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

/// The value of an assignment with its quotes and the shell's backslash escapes taken off.
std::string Unquoted(std::string_view value) {
  // The size check keeps a lone quote from counting as both the opening and the closing one.
  if (value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\'')) {
    value = value.substr(1, value.size() - 2);
  }
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // Steps onto the escaped character, so `\"` gives `"`; a backslash at the very end has nothing
    // to escape and is kept.
    if (value[i] == '\\' && i + 1 < value.size()) ++i;
    text += value[i];
  }
  return text;
}

/// "$HOME", "$HOME/Pictures" or an absolute path; none for anything else.
std::optional<std::filesystem::path> ResolvedUserDir(const std::string& value, const std::filesystem::path& home) {
  if (value == HomeVariable) return home;
  // The slash must follow, so "$HOMEDIR/x" is not taken for the home folder. It is also cut off,
  // because appending "/Pictures" to a path would replace the home instead of extending it.
  if (value.starts_with(std::string(HomeVariable) + "/")) return home / value.substr(HomeVariable.size() + 1);
  return AbsolutePath(value.c_str());
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) return std::nullopt;
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

std::optional<std::filesystem::path> Home(const EnvironmentReader& read) {
  if (auto home = AbsolutePath(read("HOME"))) return home;
  return PasswordDatabaseHome();
}

std::optional<std::filesystem::path> PicturesFromUserDirs(std::string_view text, const std::filesystem::path& home) {
  std::optional<std::filesystem::path> pictures;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    std::string_view assignment = Trimmed(line);
    if (assignment.starts_with("export ")) assignment = Trimmed(assignment.substr(7));
    if (!assignment.starts_with(PicturesKey)) continue;
    const std::string_view rest = Trimmed(assignment.substr(PicturesKey.size()));
    // Rejects longer names that merely begin with the key, such as XDG_PICTURES_DIR_OLD.
    if (!rest.starts_with('=')) continue;
    // Only a value that resolves replaces the earlier one, so a later relative path leaves a good
    // line in force.
    if (auto folder = ResolvedUserDir(Unquoted(Trimmed(rest.substr(1))), home)) pictures = std::move(folder);
  }
  return pictures;
}

std::optional<std::filesystem::path> Pictures(const EnvironmentReader& read) {
  const std::optional<std::filesystem::path> home = Home(read);
  if (const char* value = read(PicturesKey.data())) {
    // Without a home "$HOME" cannot be expanded, but an absolute value still works.
    if (auto folder = home ? ResolvedUserDir(value, *home) : AbsolutePath(value)) return folder;
  }
  if (!home) return std::nullopt;
  // The specification's default applies when XDG_CONFIG_HOME is unset or not absolute.
  const std::filesystem::path config = AbsolutePath(read("XDG_CONFIG_HOME")).value_or(*home / ".config");
  if (const std::optional<std::string> userDirs = ReadFile(config / "user-dirs.dirs")) {
    if (auto folder = PicturesFromUserDirs(*userDirs, *home)) return folder;
  }
  // Reached when neither the variable nor the file gave a usable path.
  return *home / "Pictures";
}

std::optional<std::filesystem::path> State(const EnvironmentReader& read) {
  if (auto state = AbsolutePath(read("XDG_STATE_HOME"))) return state;
  if (auto home = Home(read)) return *home / ".local" / "state";
  return std::nullopt;
}

EnvironmentReader ProcessEnvironment() {
  return [](const char* name) { return std::getenv(name); };
}

}  // namespace Engine::UserFolders
