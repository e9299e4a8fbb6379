#pragma once

#include "engine/math/vector.h"

namespace Engine {
class Scene;
}

namespace Content {

/// A red fire engine parked on the street (root at `position`, facing +z towards the tower), with a turret base on its
/// deck; returns the world position where the weapon's aiming pivot sits on that turret. Looks only: no colliders.
Engine::Vector3 AddFireEngine(Engine::Scene& scene, Engine::Vector3 position);

}  // namespace Content
