#include "engine/platform/event_pump.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/platform/gl_window.h"
#include "engine/platform/platform.h"

namespace Engine {

EventPump::EventPump(GlWindow& window) : _window(window), _translator(_controllers) {}

bool EventPump::Pump() {
  bool running = true;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) running = _translator.Translate(event, Metrics()) && running;
  const Vector2Int drawable = _window.DrawableSize();
  const bool measured = drawable.x > 0 && drawable.y > 0;  // a minimised window may measure nothing
  if (measured && Platform::ScreenSize() != drawable) Platform::ReportScreenSize(drawable);
  return running;
}

void EventPump::WaitForEvents(double seconds) {
  SDL_WaitEventTimeout(nullptr, static_cast<int>(std::lround(seconds * 1000.0)));
}

WindowMetrics EventPump::Metrics() const {
  WindowMetrics metrics;
  SDL_GetWindowSize(_window.Handle(), &metrics.WindowSize.x, &metrics.WindowSize.y);
  metrics.DrawableSize = _window.DrawableSize();
  return metrics;
}

}  // namespace Engine
