/*
 * Drains SDL's event queue through the translator, measuring the window afresh for each event.
 */
#include "engine/platform/event_pump.h"

#include <SDL2/SDL.h>

#include "engine/platform/gl_window.h"

namespace Engine {

EventPump::EventPump(GlWindow& window) : _window(window), _translator(_controllers) {}

bool EventPump::Pump() {
  // Once false it stays false, yet the events still queued are translated too, because Translate
  // is called before `running` is read.
  bool running = true;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) running = _translator.Translate(event, Metrics()) && running;
  return running;
}

WindowMetrics EventPump::Metrics() const {
  WindowMetrics metrics;
  SDL_GetWindowSize(_window.Handle(), &metrics.WindowSize.x, &metrics.WindowSize.y);
  metrics.DrawableSize = _window.DrawableSize();
  return metrics;
}

}  // namespace Engine
