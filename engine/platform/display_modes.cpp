/*
 * Collects a display's modes from SDL, tidies them and stores them in Platform together with the
 * current mode.
 */
#include "engine/platform/display_modes.h"

#include <SDL2/SDL_video.h>

#include <algorithm>
#include <tuple>

#include "engine/platform/platform.h"

namespace Engine {
namespace {

Resolution FromSdl(const SDL_DisplayMode& mode) { return {mode.w, mode.h, mode.refresh_rate}; }

bool SmallerFirst(const Resolution& a, const Resolution& b) {
  return std::tie(a.Width, a.Height, a.RefreshRate) < std::tie(b.Width, b.Height, b.RefreshRate);
}

std::vector<Resolution> DisplayModes(int displayIndex) {
  std::vector<Resolution> modes;
  const int count = SDL_GetNumDisplayModes(displayIndex);
  // SDL returns a negative count on failure, so the loop does not run and the list stays empty.
  for (int index = 0; index < count; ++index) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(displayIndex, index, &mode) == 0) modes.push_back(FromSdl(mode));
  }
  return modes;
}

}  // namespace

std::vector<Resolution> DistinctResolutions(std::vector<Resolution> modes) {
  std::erase_if(modes, [](const Resolution& mode) { return mode.Width <= 0 || mode.Height <= 0; });
  // Sorting has to come first because unique only drops equal neighbours. 1280 x 720 at 60 Hz
  // sorts before the same size at 144 Hz.
  std::ranges::sort(modes, SmallerFirst);
  const auto duplicates = std::ranges::unique(modes);
  modes.erase(duplicates.begin(), duplicates.end());
  return modes;
}

void ReportDisplayModes(int displayIndex) {
  std::vector<Resolution> modes = DistinctResolutions(DisplayModes(displayIndex));
  // An empty list is held back, since passing it on would wipe the modes Platform already has.
  if (!modes.empty()) Platform::SetResolutions(std::move(modes));
  SDL_DisplayMode current{};
  if (SDL_GetCurrentDisplayMode(displayIndex, &current) == 0) Platform::SetCurrentResolution(FromSdl(current));
}

}  // namespace Engine
