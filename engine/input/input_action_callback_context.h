#pragma once

#include <string_view>
#include <type_traits>

#include "engine/input/input_action_phase.h"
#include "engine/input/input_value_kind.h"
#include "engine/math/vector.h"

namespace Engine {

class InputAction;

/// What an action callback is told: which action, in which phase, with what value and when. Valid
/// only during the callback: do not keep it.
class InputActionCallbackContext {
 public:
  InputActionCallbackContext(const InputAction& action, InputActionPhase phase, Vector2 value, float time);

  const InputAction& Action() const { return *_action; }
  InputActionPhase Phase() const { return _phase; }
  /// Real seconds since start, at the frame the callback belongs to.
  float Time() const { return _time; }

  /// The action's value: `float` for scalar actions, `Vector2` for vector ones. Reading the other
  /// kind throws InvalidOperationError. Canceled callbacks read the value at rest.
  template <class T>
  T ReadValue() const {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vector2>, "actions give float or Vector2 values");
    if constexpr (std::is_same_v<T, float>) {
      RequireKind(InputValueKind::Scalar, "float");
      return _value.x;
    } else {
      RequireKind(InputValueKind::Vector2, "Vector2");
      return _value;
    }
  }
  /// Whether the value is pressed half-way or more (of either kind).
  bool ReadValueAsButton() const;

 private:
  void RequireKind(InputValueKind kind, std::string_view typeName) const;

  const InputAction* _action;
  InputActionPhase _phase;
  Vector2 _value;
  float _time;
};

}  // namespace Engine
