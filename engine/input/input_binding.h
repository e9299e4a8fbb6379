#pragma once

#include <array>

#include "engine/input/input_state.h"
#include "engine/input/input_value_kind.h"
#include "engine/input/key_code.h"
#include "engine/math/vector.h"

namespace Engine {

enum class InputBindingKind {
  Key,              ///< a keyboard key, mouse button or controller button: 1 while held
  ControllerAxis,   ///< one controller axis, in [-1, 1]
  Composite1D,      ///< a negative and a positive key: -1, 0 or 1
  Composite2D,      ///< up, down, left and right keys: a vector of length 0 or 1
  ControllerStick,  ///< two controller axes as a vector of length at most 1
};

/// One control that drives an action. Controller readings come from whichever connected
/// controller is pushed furthest, with a small dead zone so that a resting stick reads 0.
class InputBinding {
 public:
  /// Readings within this of rest count as rest.
  static constexpr float ControllerDeadZone = 0.125f;

  /// `None` and key codes that do not exist throw ArgumentOutOfRangeError, as do axes outside the controller's.
  static InputBinding Key(KeyCode key);
  static InputBinding ControllerAxis(int axis);
  static InputBinding Composite1D(KeyCode negative, KeyCode positive);
  /// Diagonals read as unit vectors; opposite keys cancel.
  static InputBinding Composite2D(KeyCode up, KeyCode down, KeyCode left, KeyCode right);
  static InputBinding ControllerStick(int xAxis, int yAxis);

  InputBindingKind Kind() const { return _kind; }
  InputValueKind ValueKind() const;

  /// The binding's value in this frame's state; a scalar in x (y is 0).
  Vector2 Read(const InputState& state) const;

 private:
  InputBinding(InputBindingKind kind, std::array<KeyCode, 4> keys, std::array<int, 2> axes);

  Vector2 ReadStick(const InputState& state) const;

  InputBindingKind _kind;
  std::array<KeyCode, 4> _keys;
  std::array<int, 2> _axes;
};

}  // namespace Engine
