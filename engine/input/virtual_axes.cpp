/*
 * Computes the named axes and buttons from the input state. `Update` moves each table entry on by
 * itself and then gathers the buttons by name; the queries only read those stored results. Entries
 * that share a name are combined at different times: buttons during `Update`, axis values when
 * asked for.
 */
#include "engine/input/virtual_axes.h"

#include <cmath>

#include "engine/core/errors.h"
#include "engine/input/dead_zone.h"

namespace Engine {
namespace {

// Lands exactly on the target once it is within one step, so a value never swings past it. The
// step must not be negative.
float MoveTowards(float current, float target, float step) {
  if (std::fabs(target - current) <= step) return target;
  return current + std::copysign(step, target - current);
}

bool EitherHeld(const InputState& state, KeyCode first, KeyCode second) {
  return state.IsHeld(first) || state.IsHeld(second);
}

float ControllerReading(const InputAxis& axis, const InputState& state) {
  if (axis.ControllerSlot != InputAxis::AnyController) return state.ControllerAxis(axis.ControllerSlot, axis.Axis);
  float strongest = 0.0f;
  for (int slot = 0; slot < state.ControllerSlotCount(); ++slot) {
    const float value = state.ControllerAxis(slot, axis.Axis);
    // Compares sizes but keeps the sign: readings of 0.3 and -0.8 give -0.8. On a tie the lower
    // slot wins.
    if (std::fabs(value) > std::fabs(strongest)) strongest = value;
  }
  return strongest;
}

float MouseReading(const InputAxis& axis, const InputState& state) {
  switch (axis.Axis) {
    case 0:
      return state.MouseDelta().x;
    case 1:
      return state.MouseDelta().y;
    default:
      return state.ScrollDelta().y;
  }
}

}  // namespace

// The value count is read from `_table`, not from the moved-from parameter, which needs `_table`
// to be declared before `_values`. Entries sharing a name get a single button.
VirtualAxes::VirtualAxes(InputAxisTable table) : _table(std::move(table)), _values(_table.Axes().size()) {
  for (const InputAxis& axis : _table.Axes()) _buttons.try_emplace(axis.Name);
}

void VirtualAxes::Update(const InputState& state, float seconds) {
  for (std::size_t i = 0; i < _values.size(); ++i) _values[i] = Next(_table.Axes()[i], _values[i], state, seconds);
  // All buttons are shifted and cleared before any entry is read. Entries then only ever set
  // `Held`, so an entry that is not held cannot undo another of the same name.
  for (auto& [name, button] : _buttons) {
    button.HeldBefore = button.Held;
    button.Held = false;
  }
  for (const InputAxis& axis : _table.Axes()) {
    if (EitherHeld(state, axis.PositiveButton, axis.AltPositiveButton)) _buttons.find(axis.Name)->second.Held = true;
  }
}

float VirtualAxes::Axis(std::string_view name) const { return Strongest(name, &EntryValue::Smoothed); }

float VirtualAxes::AxisRaw(std::string_view name) const { return Strongest(name, &EntryValue::Raw); }

bool VirtualAxes::Button(std::string_view name) const { return FindButton(name).Held; }

bool VirtualAxes::ButtonDown(std::string_view name) const {
  const ButtonValue& button = FindButton(name);
  return button.Held && !button.HeldBefore;
}

bool VirtualAxes::ButtonUp(std::string_view name) const {
  const ButtonValue& button = FindButton(name);
  return !button.Held && button.HeldBefore;
}

VirtualAxes::EntryValue VirtualAxes::Next(const InputAxis& axis, EntryValue current, const InputState& state,
                                          float seconds) {
  const float sign = axis.Invert ? -1.0f : 1.0f;
  switch (axis.Source) {
    case InputAxisSource::MouseMovement: {
      // Not scaled by `seconds`, since the reading is already the movement of this frame.
      const float value = sign * MouseReading(axis, state) * axis.Sensitivity;
      return {value, value};
    }
    case InputAxisSource::ControllerAxis: {
      const float raw = sign * ApplyDeadZone(ControllerReading(axis, state), axis.Dead);
      return {raw * axis.Sensitivity, raw};
    }
    case InputAxisSource::KeyOrMouseButton:
      break;
  }
  const float positive = EitherHeld(state, axis.PositiveButton, axis.AltPositiveButton) ? 1.0f : 0.0f;
  const float negative = EitherHeld(state, axis.NegativeButton, axis.AltNegativeButton) ? 1.0f : 0.0f;
  // Opposite buttons held together cancel to 0, so the axis falls back by gravity as if neither
  // were held.
  const float target = sign * (positive - negative);
  float value = current.Smoothed;
  if (target == 0.0f) {
    value = MoveTowards(value, 0.0f, axis.Gravity * seconds);
  } else {
    // With a value of 0.6, a target of -1 and a step of 0.1, snapping gives 0 and then -0.1;
    // without it the value would only fall to 0.5.
    if (axis.Snap && value != 0.0f && (value > 0.0f) != (target > 0.0f)) value = 0.0f;
    value = MoveTowards(value, target, axis.Sensitivity * seconds);
  }
  if (std::fabs(value) < axis.Dead) value = 0.0f;
  return {value, target};
}

float VirtualAxes::Strongest(std::string_view name, float EntryValue::*field) const {
  bool found = false;
  float strongest = 0.0f;
  for (std::size_t i = 0; i < _values.size(); ++i) {
    if (_table.Axes()[i].Name != name) continue;
    found = true;
    const float value = _values[i].*field;
    if (std::fabs(value) > std::fabs(strongest)) strongest = value;
  }
  // `found` tells an unknown name, which throws, from a known one whose entries all rest at 0.
  if (!found) throw ArgumentOutOfRangeError("The input axis '" + std::string(name) + "' is not in the axis table.");
  return strongest;
}

const VirtualAxes::ButtonValue& VirtualAxes::FindButton(std::string_view name) const {
  auto found = _buttons.find(name);
  if (found == _buttons.end())
    throw ArgumentOutOfRangeError("The input button '" + std::string(name) + "' is not in the axis table.");
  return found->second;
}

}  // namespace Engine
