/*
 * Checks that the default axis table holds the expected names and that `Add` refuses an entry with
 * a field out of range by throwing, without storing it. The tables here are plain values, so
 * neither test needs a runtime.
 */
#include "engine/input/input_axis_table.h"

#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "engine/input/controller_limits.h"

using namespace Engine;

namespace {

TEST(InputAxisTable, TheDefaultsHaveTheGamesAxesAndButtons) {
  const InputAxisTable table = InputAxisTable::Defaults();
  for (const char* name : {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel", "Fire1", "Fire2",
                           "Fire3", "Jump", "Submit", "Cancel"})
    EXPECT_TRUE(table.Contains(name)) << name;
  EXPECT_FALSE(table.Contains("Dash"));
  EXPECT_TRUE(InputAxisTable().Axes().empty());
}

TEST(InputAxisTable, RefusesEntriesThatCannotBeRead) {
  InputAxisTable table;
  // An index equal to its count is already out of range, hence `ControllerAxisCount` and
  // `MaxControllers` as bad values. The last entry leaves `Source` at its default and is refused
  // for its `Axis` of 1.
  const InputAxis broken[] = {
      {},
      {.Name = "Key", .PositiveButton = static_cast<KeyCode>(KeyCodeCount)},
      {.Name = "Mouse", .Source = InputAxisSource::MouseMovement, .Axis = 3},
      {.Name = "Stick", .Source = InputAxisSource::ControllerAxis, .Axis = ControllerAxisCount},
      {.Name = "Stick", .Source = InputAxisSource::ControllerAxis, .ControllerSlot = MaxControllers},
      {.Name = "Stick", .Source = InputAxisSource::ControllerAxis, .ControllerSlot = -2},
      {.Name = "Buttons", .Axis = 1},
  };
  for (const InputAxis& axis : broken) EXPECT_THROW(table.Add(axis), ArgumentOutOfRangeError) << axis.Name;
  EXPECT_TRUE(table.Axes().empty());
  // The seven refusals leave the table usable: a valid entry still goes in and is the only one.
  table.Add({.Name = "Stick", .Source = InputAxisSource::ControllerAxis, .Axis = 7, .ControllerSlot = 15});
  EXPECT_EQ(table.Axes().size(), 1u);
}

}  // namespace
