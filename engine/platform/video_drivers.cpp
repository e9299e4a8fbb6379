/*
 * Builds the list of SDL video drivers to try, from the environment alone and without starting any
 * of them.
 */
#include "engine/platform/video_drivers.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr const char* OffscreenDriver = "offscreen";

// A variable set to an empty string counts as unset.
bool IsSet(const EnvironmentReader& read, const char* name) {
  const char* value = read(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

std::vector<std::string> VideoDriverOrder(const EnvironmentReader& read, bool forceOffscreen) {
  std::vector<std::string> drivers;
  if (!forceOffscreen) {
    if (IsSet(read, "SDL_VIDEODRIVER")) {
      drivers.emplace_back(read("SDL_VIDEODRIVER"));
    } else {
      if (IsSet(read, "DISPLAY")) drivers.emplace_back("x11");
      if (IsSet(read, "WAYLAND_DISPLAY")) drivers.emplace_back("wayland");
    }
  }
  // The search avoids a second entry when SDL_VIDEODRIVER itself names the offscreen driver.
  if (std::ranges::find(drivers, OffscreenDriver) == drivers.end()) drivers.emplace_back(OffscreenDriver);
  return drivers;
}

}  // namespace Engine
