#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_axis_table.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/math/vector.h"

namespace Engine {

/// What the player does, as game code reads it: the state of the current frame, constant within
/// the frame. "Down" and "Up" are true in exactly the one frame in which the key or button went
/// down or up. Reading needs a runtime (InvalidOperationError otherwise); the state belongs to it.
class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  /// By the key's table name ("space", "left ctrl", "mouse 0"); an unknown name throws ArgumentOutOfRangeError.
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);

  /// Whether any key, mouse button or controller button is held.
  static bool AnyKey();
  /// Whether any key, mouse button or controller button went down this frame.
  static bool AnyKeyDown();

  /// Buttons 0 (left) to 6; others throw ArgumentOutOfRangeError.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  /// Screen pixels, y up, z 0.
  static Vector3 MousePosition();
  /// Scrolled this frame; y is the usual wheel.
  static Vector2 MouseScrollDelta();

  /// The fingers on the screen this frame, in the order they touched down.
  static std::vector<Touch> Touches();
  static int TouchCount();
  /// An index outside [0, TouchCount()) throws ArgumentOutOfRangeError.
  static Touch GetTouch(int index);

  /// The named axis, smoothed, in [-1, 1] for buttons and controllers. A name that is not in the
  /// axis table throws ArgumentOutOfRangeError naming it; so do the other named reads.
  static float GetAxis(std::string_view name);
  /// The named axis without smoothing: -1, 0 or 1 for buttons.
  static float GetAxisRaw(std::string_view name);
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  static const InputAxisTable& AxisTable();
  /// Replaces the named axes and buttons; they start again from rest.
  static void SetAxisTable(InputAxisTable table);

  /// One entry per controller slot up to the highest ever connected: the controller's name, or
  /// empty for a slot with nothing in it. Empty when no controller was ever connected.
  static std::vector<std::string> GetJoystickNames();
};

}  // namespace Engine
