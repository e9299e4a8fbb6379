/*
 * Turns the readings of an action's bindings into Started, Performed and Canceled callbacks.
 * Enable registers the action with EnabledActions, whose UpdateAll calls Update; that takes the
 * strongest binding value and applies the rule for the action's type, which raises callbacks only
 * when the value or pressed state has changed. Callbacks may disable or destroy the action, so
 * after Raise its members are used only if Raise returned true.
 */
#include "engine/input/input_action.h"

#include <cmath>
#include <exception>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/input/enabled_actions.h"
#include "engine/input/input_action_map.h"
#include "engine/input/input_system.h"
#include "engine/systems/runtime_system_list.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

constexpr Vector2 Rest{0.0f, 0.0f};

float Magnitude(Vector2 value) { return std::hypot(value.x, value.y); }

/// Callbacks are a boundary: what escapes one is logged and the input layer goes on.
void InvokeLogged(const CallbackList<const InputActionCallbackContext&>& callbacks,
                  const InputActionCallbackContext& context) {
  // An exception ends this Invoke, so callbacks later in the same list are skipped for this event.
  try {
    callbacks.Invoke(context);
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
}

}  // namespace

InputAction::InputAction(InputActionMap& map, std::string name, InputActionType type, InputId id)
    : _map(&map), _name(std::move(name)), _id(id), _type(type) {}

InputAction::InputAction(InputActionMap& map, const InputAction& source)
    : _map(&map), _name(source._name), _id(source._id), _type(source._type), _bindings(source._bindings) {}

// Unregisters so that the registry keeps no pointer to a dead action. No Canceled is raised here,
// even for an action in progress.
InputAction::~InputAction() { EnabledActions::Remove(_registration); }

void InputAction::SetName(std::string name) {
  _map->RequireFreeActionName(name, this);
  _name = std::move(name);
}

void InputAction::AddBinding(InputBinding binding) {
  if (IsEnabled())
    throw InvalidOperationError("The input action '" + _name +
                                "' is enabled: disable it before changing its bindings.");
  // The first binding fixes the kind. ValueKind gives Scalar while there are none, so without the
  // emptiness test a vector binding could never be the first.
  if (!_bindings.empty() && binding.ValueKind() != ValueKind())
    throw InvalidOperationError("The input action '" + _name +
                                "' cannot mix bindings that give scalar values with bindings that give vectors.");
  _bindings.push_back(binding);
}

InputValueKind InputAction::ValueKind() const {
  return _bindings.empty() ? InputValueKind::Scalar : _bindings.front().ValueKind();
}

void InputAction::Enable() {
  if (IsEnabled()) return;
  _phase = InputActionPhase::Waiting;
  _value = Rest;
  _pressed = false;
  if (RuntimeSystemList::Current() != nullptr) {
    // Made now if need be, so that the action is evaluated from the next frame on.
    const InputState& state = InputSystem::Current().State();
    // A button already pushed to 0.7 starts out as pressed, so the next update sees no change. Its
    // release raises nothing either, as the phase is still Waiting.
    if (_type == InputActionType::Button) _pressed = Magnitude(ReadBindings(state)) >= PressPoint;
  }
  _registration = EnabledActions::Add(*this);
}

void InputAction::Disable() {
  if (!IsEnabled()) return;
  const bool cancel = IsInProgress();
  // Unregistered before the callbacks run, so a Canceled callback sees the action as disabled and
  // may enable it again. Nothing may follow the callbacks, since they could also destroy the
  // action.
  EnabledActions::Remove(_registration);
  _registration = 0;
  if (cancel) InvokeLogged(Canceled, {*this, InputActionPhase::Canceled, Rest, Time::UnscaledSeconds()});
}

void InputAction::Update(const InputState& state) {
  const Vector2 value = ReadBindings(state);
  switch (_type) {
    case InputActionType::Button:
      UpdateButton(value);
      break;
    case InputActionType::Value:
      UpdateValue(value);
      break;
    case InputActionType::PassThrough:
      UpdatePassThrough(value);
      break;
  }
}

void InputAction::UpdateButton(Vector2 value) {
  // Readings of 0.3, 0.6, 0.9 and 0.4 in turn raise nothing, then Started and Performed, then
  // nothing, then Canceled.
  const bool pressed = Magnitude(value) >= PressPoint;
  if (pressed == _pressed) return;
  _pressed = pressed;
  _value = value;
  if (pressed) {
    if (Raise(Started, InputActionPhase::Started, value)) Raise(Performed, InputActionPhase::Performed, value);
  } else if (IsInProgress() && Raise(Canceled, InputActionPhase::Canceled, Rest)) {
    _phase = InputActionPhase::Waiting;
  }
}

void InputAction::UpdateValue(Vector2 value) {
  if (value == _value) return;
  // Stored before any callback: one that re-enables the action resets this to rest, and a later
  // write would undo that.
  _value = value;
  if (value == Rest) {
    if (IsInProgress() && Raise(Canceled, InputActionPhase::Canceled, Rest)) _phase = InputActionPhase::Waiting;
    return;
  }
  if (!IsInProgress() && !Raise(Started, InputActionPhase::Started, value)) return;
  Raise(Performed, InputActionPhase::Performed, value);
}

// Never raises Started or Canceled: a return to rest is one more Performed. Away from rest the
// phase stays Performed, so Disable still cancels.
void InputAction::UpdatePassThrough(Vector2 value) {
  if (value == _value) return;
  _value = value;
  if (Raise(Performed, InputActionPhase::Performed, value) && value == Rest) _phase = InputActionPhase::Waiting;
}

Vector2 InputAction::ReadBindings(const InputState& state) const {
  Vector2 strongest = Rest;
  for (const InputBinding& binding : _bindings) {
    const Vector2 value = binding.Read(state);
    // Values are compared by length, not added up. The strict test lets the earlier binding win a
    // tie: (-1, 0) listed before (1, 0) gives (-1, 0).
    if (Magnitude(value) > Magnitude(strongest)) strongest = value;
  }
  return strongest;
}

bool InputAction::IsInProgress() const {
  return _phase == InputActionPhase::Started || _phase == InputActionPhase::Performed;
}

bool InputAction::Raise(const CallbackList<const InputActionCallbackContext&>& callbacks, InputActionPhase phase,
                        Vector2 value) {
  // Kept in a local because the action may be gone after the callbacks. Disabling and enabling
  // again yields a new number, so the old one is no longer found.
  const std::uint64_t registration = _registration;
  _phase = phase;
  InvokeLogged(callbacks, {*this, phase, value, Time::UnscaledSeconds()});
  return EnabledActions::Contains(registration);
}

}  // namespace Engine
