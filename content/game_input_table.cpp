#include "content/game_input_table.h"

#include <string>

#include "engine/input/key_code.h"

namespace Content {
namespace {

Engine::InputAxis AimKeys(std::string name, Engine::KeyCode negative, Engine::KeyCode positive,
                          Engine::KeyCode altNegative, Engine::KeyCode altPositive) {
  // Quick to answer and to stop, so a tap nudges the aim and a hold sweeps it.
  return {.Name = std::move(name),
          .NegativeButton = negative,
          .PositiveButton = positive,
          .AltNegativeButton = altNegative,
          .AltPositiveButton = altPositive,
          .Gravity = 8.0f,
          .Dead = 0.001f,
          .Sensitivity = 5.0f,
          .Snap = true};
}

Engine::InputAxis ControllerAxis(std::string name, int axis, float deadZone) {
  return {.Name = std::move(name), .Source = Engine::InputAxisSource::ControllerAxis, .Dead = deadZone, .Axis = axis};
}

}  // namespace

Engine::InputAxisTable GameInputTable() {
  using Engine::KeyCode;
  Engine::InputAxisTable table = Engine::InputAxisTable::Defaults();
  table.Add(AimKeys(GameAxes::AimKeysX, KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D));
  table.Add(AimKeys(GameAxes::AimKeysY, KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W));
  table.Add(ControllerAxis(GameAxes::AimStickX, 0, 0.19f));
  table.Add(ControllerAxis(GameAxes::AimStickY, 1, 0.19f));
  // Axes 4 and 5 are the left and right triggers, resting at 0.
  table.Add(ControllerAxis(GameAxes::SprayTrigger, 5, 0.25f));
  table.Add(ControllerAxis(GameAxes::SprayTrigger, 4, 0.25f));
  return table;
}

}  // namespace Content
