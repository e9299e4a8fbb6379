#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace Engine {

class Collider;

/// What a ray met. The collider is held by reference, so a record kept after its collider was
/// destroyed reads null there.
struct RaycastHit {
  Ref<Engine::Collider> collider;
  /// Where the ray met the surface, in world space.
  Vector3 point{0, 0, 0};
  /// The surface normal there, of unit length.
  Vector3 normal{0, 0, 0};
  /// From the ray's origin to `point`.
  float distance = 0;
};

}  // namespace Engine
