#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace Engine {

class Collider;

/// One particle meeting a collider in a physics step.
struct ParticleCollisionEvent {
  /// Where the particle met the surface, in world space.
  Vector3 Intersection{0, 0, 0};
  /// The surface normal there, of unit length.
  Vector3 Normal{0, 0, 0};
  /// The particle's velocity as it arrived.
  Vector3 Velocity{0, 0, 0};
  /// Reads null once the collider is destroyed.
  Ref<Engine::Collider> ColliderRef;
};

}  // namespace Engine
