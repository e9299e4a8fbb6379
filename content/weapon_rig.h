#pragma once

#include "engine/math/vector.h"

namespace Engine {
class Scene;
}
namespace TheGame {
class FireControl;
class MouseLook;
class Weapon;
namespace Shooting {
class TrajectorySimulation;
}
}  // namespace TheGame

namespace Content {

/// The player's weapon as the scene holds it.
struct WeaponRig {
  TheGame::Weapon* Gun = nullptr;
  TheGame::MouseLook* Look = nullptr;
  TheGame::FireControl* Fire = nullptr;
  TheGame::Shooting::TrajectorySimulation* Jet = nullptr;
};

/// The weapon on the street: an aiming object at `pivot` that drags, keys and sticks turn (facing
/// the tower along +z, within limits that keep the jet on the facade), and under it the weapon,
/// whose jet leaves its nozzle along the aim. The fire control starts and stops the weapon's shot
/// timer, whose every completion is one shot at what the jet hits.
WeaponRig AddWeaponRig(Engine::Scene& scene, Engine::Vector3 pivot);

}  // namespace Content
