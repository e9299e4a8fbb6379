#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/platform/system_language.h"

namespace Engine {

/// The player's folders as a Linux desktop names them (the XDG base and user directories). Each
/// lookup reads the environment through `read`, so that tests can give their own.
namespace UserFolders {

/// $HOME when it holds an absolute path, else the home of the user in the password database.
std::optional<std::filesystem::path> Home(const EnvironmentReader& read);

/// The XDG_PICTURES_DIR line of a user-dirs.dirs file: a quoted absolute path or a path under
/// "$HOME" ("$HOME/Pictures"); comments, other lines and relative paths are skipped. The last such
/// line counts, as when the shell reads the file.
std::optional<std::filesystem::path> PicturesFromUserDirs(std::string_view text, const std::filesystem::path& home);

/// The player's pictures folder: XDG_PICTURES_DIR from the environment, else from
/// $XDG_CONFIG_HOME/user-dirs.dirs (else ~/.config/user-dirs.dirs), else ~/Pictures. None when no
/// home folder is known.
std::optional<std::filesystem::path> Pictures(const EnvironmentReader& read);

/// The folder of files kept between runs that are not the player's data, such as logs:
/// $XDG_STATE_HOME (absolute values only), else ~/.local/state. None when no home folder is known.
std::optional<std::filesystem::path> State(const EnvironmentReader& read);

/// The real environment, for the lookups above.
EnvironmentReader ProcessEnvironment();

}  // namespace UserFolders

}  // namespace Engine
