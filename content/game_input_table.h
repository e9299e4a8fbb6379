#pragma once

#include "engine/input/input_axis_table.h"

namespace Content {

/// The named axes the game's controls read, apart from the standard ones, so that each device's
/// handler reads its own device only.
namespace GameAxes {
inline constexpr const char* AimKeysX = "Aim Keys X";
inline constexpr const char* AimKeysY = "Aim Keys Y";
inline constexpr const char* AimStickX = "Aim Stick X";
inline constexpr const char* AimStickY = "Aim Stick Y";
inline constexpr const char* SprayTrigger = "Spray Trigger";
}  // namespace GameAxes

/// The standard axis table and the game's own axes: aiming by arrows or WASD, by the left stick,
/// and spraying with either trigger.
Engine::InputAxisTable GameInputTable();

}  // namespace Content
