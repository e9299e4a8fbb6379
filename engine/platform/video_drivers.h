#pragma once

#include <string>
#include <vector>

#include "engine/platform/system_language.h"

namespace Engine {

/// The SDL video drivers to try for the game's window, best first: the one SDL_VIDEODRIVER names,
/// else X11 where DISPLAY is set and Wayland where WAYLAND_DISPLAY is; the offscreen driver always
/// comes last, and alone when `forceOffscreen`. A display that is not there is never probed, since
/// probing prints libraries' own errors (Wayland's about XDG_RUNTIME_DIR) past the game's log.
std::vector<std::string> VideoDriverOrder(const EnvironmentReader& read, bool forceOffscreen);

}  // namespace Engine
