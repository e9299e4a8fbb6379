#pragma once

#include <string>

#include "engine/input/key_code.h"

namespace Engine {

/// What drives an entry of the axis table.
enum class InputAxisSource {
  KeyOrMouseButton,  ///< its buttons: positive and negative, smoothed by sensitivity and gravity
  MouseMovement,     ///< the mouse: `Axis` 0 is x, 1 is y (pixels moved this frame), 2 the scroll wheel
  ControllerAxis,    ///< a controller axis: `Axis` is the axis index
};

/// One entry of the axis table: a named axis, which is also a named button through its positive
/// buttons. Several entries may share a name; the one with the largest value speaks for the name.
struct InputAxis {
  /// Reads every connected controller; the one pushed furthest wins.
  static constexpr int AnyController = -1;

  std::string Name;
  InputAxisSource Source = InputAxisSource::KeyOrMouseButton;
  KeyCode NegativeButton = KeyCode::None;
  KeyCode PositiveButton = KeyCode::None;
  KeyCode AltNegativeButton = KeyCode::None;
  KeyCode AltPositiveButton = KeyCode::None;
  /// Units per second the smoothed value falls back to 0 at while no button is held.
  float Gravity = 0.0f;
  /// Values nearer to 0 than this read as 0 (controller axes: the rest of the range is stretched to stay continuous).
  float Dead = 0.0f;
  /// Buttons: units per second the smoothed value moves towards its target. Mouse and controller: a scale.
  float Sensitivity = 1.0f;
  /// Buttons: pressing the opposite direction jumps to 0 first instead of sliding through it.
  bool Snap = false;
  bool Invert = false;
  int Axis = 0;
  int ControllerSlot = AnyController;
};

}  // namespace Engine
