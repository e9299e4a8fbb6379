/*
 * Builds and checks the list of named axes. Small factories fill in the tuning for each sort of
 * control, `Defaults` combines them into the standard table, and `Add` is the gate through which
 * an entry reaches the list. Entries keep the order they were added in, and a name may repeat so
 * that keys and controllers can drive the same axis.
 */
#include "engine/input/input_axis_table.h"

#include <algorithm>
#include <string>

#include "engine/core/errors.h"
#include "engine/input/controller_limits.h"

namespace Engine {
namespace {

// A pair of directions that slides: at 3 units per second the value takes a third of a second to
// go from 0 to 1, and as long to fall back. `Snap` makes a reversal start from 0.
InputAxis Buttons(std::string name, KeyCode negative, KeyCode positive, KeyCode altNegative, KeyCode altPositive) {
  return {.Name = std::move(name),
          .NegativeButton = negative,
          .PositiveButton = positive,
          .AltNegativeButton = altNegative,
          .AltPositiveButton = altPositive,
          .Gravity = 3.0f,
          .Dead = 0.001f,
          .Sensitivity = 3.0f,
          .Snap = true};
}

/// A button that reads as fully on at once and fully off at once.
InputAxis Button(std::string name, KeyCode positive, KeyCode altPositive = KeyCode::None) {
  // At 1000 units per second a frame of 1/60 s allows a step of about 16.7, far more than the
  // range of 1, so no ramp is seen.
  return {.Name = std::move(name),
          .PositiveButton = positive,
          .AltPositiveButton = altPositive,
          .Gravity = 1000.0f,
          .Dead = 0.001f,
          .Sensitivity = 1000.0f};
}

InputAxis Stick(std::string name, int axis) {
  // `ControllerSlot` keeps its default, so any connected controller can drive the axis. The dead
  // zone is wide: a reading of 0.15 counts as 0.
  return {.Name = std::move(name), .Source = InputAxisSource::ControllerAxis, .Dead = 0.19f, .Axis = axis};
}

InputAxis Mouse(std::string name, int axis) {
  // Sensitivity is a plain scale here: 20 pixels of movement in a frame read as 2.
  return {.Name = std::move(name), .Source = InputAxisSource::MouseMovement, .Sensitivity = 0.1f, .Axis = axis};
}

// `None` has to pass, because entries leave the buttons they do not use at that value.
void RequireKey(const InputAxis& axis, KeyCode key) {
  if (!IsValidKeyCode(key))
    throw ArgumentOutOfRangeError("The input axis '" + axis.Name + "' names key code " +
                                  std::to_string(static_cast<int>(key)) + ", which does not exist.");
}

// The number of axis indices a source accepts, used by `Add` as an exclusive upper bound. Buttons
// have no axis to choose, so 1 leaves only index 0, the field's default.
int AxisCount(InputAxisSource source) {
  switch (source) {
    case InputAxisSource::KeyOrMouseButton:
      return 1;
    case InputAxisSource::MouseMovement:
      return 3;
    case InputAxisSource::ControllerAxis:
      return ControllerAxisCount;
  }
  // Reached only by a value outside the enum; a count of 0 makes `Add` reject whatever index comes
  // with it.
  return 0;
}

}  // namespace

InputAxisTable InputAxisTable::Defaults() {
  InputAxisTable table;
  table.Add(Buttons("Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D));
  table.Add(Stick("Horizontal", 0));
  table.Add(Buttons("Vertical", KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W));
  table.Add(Stick("Vertical", 1));
  table.Add(Mouse("Mouse X", 0));
  table.Add(Mouse("Mouse Y", 1));
  table.Add(Mouse("Mouse ScrollWheel", 2));
  table.Add(Button("Fire1", KeyCode::LeftControl, KeyCode::Mouse0));
  // Controller button 0 also drives "Submit" below, and button 1 both "Fire2" and "Cancel", so one
  // press sets both names.
  table.Add(Button("Fire1", KeyCode::JoystickButton0));
  table.Add(Button("Fire2", KeyCode::LeftAlt, KeyCode::Mouse1));
  table.Add(Button("Fire2", KeyCode::JoystickButton1));
  table.Add(Button("Fire3", KeyCode::LeftShift, KeyCode::Mouse2));
  table.Add(Button("Fire3", KeyCode::JoystickButton2));
  table.Add(Button("Jump", KeyCode::Space));
  table.Add(Button("Jump", KeyCode::JoystickButton3));
  table.Add(Button("Submit", KeyCode::Return));
  table.Add(Button("Submit", KeyCode::JoystickButton0));
  table.Add(Button("Cancel", KeyCode::Escape));
  table.Add(Button("Cancel", KeyCode::JoystickButton1));
  return table;
}

// Every check comes before the push, so an entry that throws leaves the table as it was.
void InputAxisTable::Add(InputAxis axis) {
  if (axis.Name.empty()) throw ArgumentOutOfRangeError("An input axis needs a name.");
  for (KeyCode key : {axis.NegativeButton, axis.PositiveButton, axis.AltNegativeButton, axis.AltPositiveButton})
    RequireKey(axis, key);
  if (axis.Axis < 0 || axis.Axis >= AxisCount(axis.Source))
    throw ArgumentOutOfRangeError("The input axis '" + axis.Name + "' reads axis " + std::to_string(axis.Axis) +
                                  ", which its source does not have.");
  // The lower bound is `AnyController` (-1) rather than 0, which lets that marker through along
  // with the real slots.
  if (axis.ControllerSlot < InputAxis::AnyController || axis.ControllerSlot >= MaxControllers)
    throw ArgumentOutOfRangeError("The input axis '" + axis.Name + "' reads controller slot " +
                                  std::to_string(axis.ControllerSlot) + ", which does not exist.");
  _axes.push_back(std::move(axis));
}

bool InputAxisTable::Contains(std::string_view name) const {
  // The comparison is exact, letter case included.
  return std::ranges::any_of(_axes, [&](const InputAxis& axis) { return axis.Name == name; });
}

}  // namespace Engine
