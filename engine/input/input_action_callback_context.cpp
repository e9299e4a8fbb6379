/*
 * Holds the data of one callback and guards typed reads: the header's `ReadValue` calls
 * `RequireKind` before it hands out the stored vector, so a read of the wrong kind throws instead
 * of dropping or inventing a component.
 */
#include "engine/input/input_action_callback_context.h"

#include <cmath>
#include <string>

#include "engine/core/errors.h"
#include "engine/input/input_action.h"

namespace Engine {

InputActionCallbackContext::InputActionCallbackContext(const InputAction& action, InputActionPhase phase, Vector2 value,
                                                       float time)
    : _action(&action), _phase(phase), _value(value), _time(time) {}

bool InputActionCallbackContext::ReadValueAsButton() const {
  // With y at 0 the length is |x|, so -1 counts as pressed just as 1 does.
  return std::hypot(_value.x, _value.y) >= InputAction::PressPoint;
}

void InputActionCallbackContext::RequireKind(InputValueKind kind, std::string_view typeName) const {
  if (_action->ValueKind() == kind) return;
  const char* actual = _action->ValueKind() == InputValueKind::Vector2 ? "Vector2" : "float";
  throw InvalidOperationError("The input action '" + _action->Name() + "' gives " + actual + " values, not " +
                              std::string(typeName) + ".");
}

}  // namespace Engine
