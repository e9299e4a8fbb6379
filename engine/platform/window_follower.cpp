#include "engine/platform/window_follower.h"

#include <SDL2/SDL_video.h>

#include <cmath>

#include "engine/platform/gl_window.h"

namespace Engine {
namespace {

bool IsFullScreen(const GlWindow& window) { return (SDL_GetWindowFlags(window.Handle()) & SDL_WINDOW_FULLSCREEN) != 0; }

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
    : _window(window), _listener(Platform::SubscribeScreen([this] { Apply(); })) {}

void WindowFollower::Apply() {
  if (IsFullScreen(_window) != Platform::FullScreen()) _window.SetFullScreen(Platform::FullScreen());
  const Vector2Int wanted = Platform::ScreenSize();
  if (_window.DrawableSize() != wanted) _window.SetSize(WindowUnitsFor(wanted, _window));
  // A window reports its new size in an event; a full-screen one keeps the display's size (the size
  // asked for is where it returns to), which no event will tell, so the screen size is put right here.
  if (IsFullScreen(_window)) Platform::ReportScreenSize(_window.DrawableSize());
}

}  // namespace Engine
