#pragma once

#include "engine/platform/sdl_event_translator.h"
#include "engine/platform/sdl_game_controllers.h"

namespace Engine {

class GlWindow;

/// The game window's event loop step: takes what SDL has queued and feeds it to the input layer and
/// the platform. Opens the game controllers while it lives. The window must outlive it.
class EventPump {
 public:
  explicit EventPump(GlWindow& window);

  /// Feeds every waiting event; returns false once the player asked to quit.
  bool Pump();

 private:
  WindowMetrics Metrics() const;

  GlWindow& _window;
  SdlGameControllers _controllers;
  SdlEventTranslator _translator;
};

}  // namespace Engine
