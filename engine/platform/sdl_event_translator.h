#pragma once

#include <SDL2/SDL_events.h>

#include "engine/math/vector.h"
#include "engine/platform/controller_devices.h"
#include "engine/platform/controller_slots.h"

namespace Engine {

/// The window's two sizes: in SDL's window units (what mouse and window events use) and in
/// drawable pixels (what the screen is measured in). They differ on high-density displays.
struct WindowMetrics {
  Vector2Int WindowSize{1, 1};
  Vector2Int DrawableSize{1, 1};
};

/// Turns SDL's events into the input layer's feed (`InputSources`) and the platform's window
/// state. Positions become drawable pixels with y up: the top row of pixels reads height - 1 and
/// the bottom row 0, for the mouse and for fingers alike. Needs a runtime while it translates.
class SdlEventTranslator {
 public:
  /// The devices are used to open and close controllers as they come and go; they must outlive
  /// the translator.
  explicit SdlEventTranslator(ControllerDevices& devices);

  /// Feeds one event; returns false when it asks the game to quit. Events it has no use for are
  /// ignored.
  bool Translate(const SDL_Event& event, const WindowMetrics& window);

 private:
  void TranslateWindowEvent(const SDL_WindowEvent& event, const WindowMetrics& window);
  void TranslateFinger(const SDL_TouchFingerEvent& event, const WindowMetrics& window);
  void ControllerAdded(int deviceIndex);
  void ControllerRemoved(std::int32_t instanceId);
  void ControllerButton(const SDL_ControllerButtonEvent& event);
  void ControllerAxis(const SDL_ControllerAxisEvent& event);

  ControllerDevices& _devices;
  ControllerSlots _slots;
};

}  // namespace Engine
