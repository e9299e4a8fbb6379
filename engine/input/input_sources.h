#pragma once

#include <string>

#include "engine/input/key_code.h"
#include "engine/math/vector.h"

namespace Engine {

/// Where input comes in: the app feeds what the window reports, tests feed it directly. What is
/// fed shows from the next frame on (see `Input`), in the order fed; a key, button or finger that
/// changes several times between two frames shows one change per frame, so no press is lost.
/// Feeding needs a runtime (InvalidOperationError otherwise). Positions are screen pixels, y up
/// (the app turns the window's y-down coordinates over). Out-of-range keys, buttons, slots and
/// axes, and positions or values that are not finite, throw ArgumentOutOfRangeError.
class InputSources {
 public:
  /// A keyboard key or mouse button. Controller buttons come through `PressControllerButton`;
  /// `None` and controller buttons throw ArgumentOutOfRangeError. Pressing a held key again changes nothing.
  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);

  static void MoveMouse(Vector2 position);
  /// Buttons 0 (left) to 6.
  static void PressMouseButton(int button);
  static void ReleaseMouseButton(int button);
  /// Adds to this frame's scrolling.
  static void Scroll(Vector2 delta);

  /// A finger touched down (one already down moves instead).
  static void TouchBegin(int fingerId, Vector2 position);
  /// Moves or lifts a finger that is down; a finger that is not down is ignored.
  static void TouchMove(int fingerId, Vector2 position);
  static void TouchEnd(int fingerId, Vector2 position);

  /// Slots 0 to 15; axes 0 to 7 (see `ControllerAxisCount`), values clamped to [-1, 1]; buttons
  /// 0 to 19. Readings for a slot with no controller in it are ignored.
  static void SetControllerAxis(int slot, int axis, float value);
  static void PressControllerButton(int slot, int button);
  static void ReleaseControllerButton(int slot, int button);
  /// Plugs a controller into the slot (a controller already there is renamed). A blank name
  /// becomes "Unnamed Controller", so that a connected controller never reads as an empty slot.
  static void ConnectController(int slot, std::string name);
  /// Empties the slot: its buttons let go and its axes rest at 0.
  static void DisconnectController(int slot);

  /// Lets go of everything, as when the window loses focus: the events not yet shown are dropped
  /// and, from the next frame, held keys and buttons read released (with their "Up"), fingers
  /// read Canceled and controller axes rest. Connected controllers and the mouse position stay.
  static void Reset();
};

}  // namespace Engine
