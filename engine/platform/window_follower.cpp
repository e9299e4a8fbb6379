#include "engine/platform/window_follower.h"

#include <SDL2/SDL_video.h>

#include <cmath>

#include "engine/platform/gl_window.h"

namespace Engine {
namespace {

/// The window size, in SDL's window units, whose drawable is `pixels` big.
Vector2Int WindowUnitsFor(Vector2Int pixels, const GlWindow& window) {
  Vector2Int units{0, 0};
  SDL_GetWindowSize(window.Handle(), &units.x, &units.y);
  const Vector2Int drawable = window.DrawableSize();
  if (drawable.x <= 0 || drawable.y <= 0) return pixels;
  return {static_cast<int>(std::lround(static_cast<double>(pixels.x) * units.x / drawable.x)),
          static_cast<int>(std::lround(static_cast<double>(pixels.y) * units.y / drawable.y))};
}

}  // namespace

WindowFollower::WindowFollower(GlWindow& window)
    : _window(window), _listener(Platform::AddScreenListener([this] { Apply(); })) {}

WindowFollower::~WindowFollower() { Platform::RemoveScreenListener(_listener); }

void WindowFollower::Apply() {
  const bool leavesFullScreen = _window.FullScreen() && !Platform::FullScreen();
  _window.SetFullScreen(Platform::FullScreen());
  const Vector2Int wanted = Platform::ScreenSize();
  if (!leavesFullScreen && _window.DrawableSize() != wanted) _window.SetSize(WindowUnitsFor(wanted, _window));
  // A window reports a new size in an event. A full-screen one keeps the display's size (the size
  // asked for is where it returns to) and one back from full screen takes its own size again: what
  // the screen is then is put right here, as the next event might not tell.
  if (leavesFullScreen || _window.FullScreen()) Platform::ReportScreenSize(_window.DrawableSize());
}

}  // namespace Engine
