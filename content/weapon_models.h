#pragma once

#include "engine/math/vector.h"

namespace Engine {
class SceneObject;
}

namespace Content {
struct WeaponSkinPlan;

/// Where every model's nozzle ends, in the weapon's own frame: the jet leaves here along +x.
inline constexpr Engine::Vector3 NozzleTip{2.0f, 0.2f, 0.0f};

/// Builds the model of `plan` as a child of `weapon` (named after the plan), at the weapon's origin, pointing along
/// the weapon's +x (the pivot of aiming is the weapon's origin), and returns it: the object a weapon skin switches.
/// Looks only: no colliders. The plan's model name must be one of WeaponModelNames (the reader makes sure of it).
Engine::SceneObject& AddWeaponModel(Engine::SceneObject& weapon, const WeaponSkinPlan& plan);

}  // namespace Content
