#pragma once

#include "engine/scene/layer_mask.h"

namespace Engine {

/// Collision of the particles with the 3D physics colliders (triggers excepted): each particle's
/// movement in a physics step is cast as a ray, and a particle that meets a collider bounces off
/// its surface there.
struct ParticleCollisionModule {
  bool Enabled = false;
  /// The layers whose colliders stop particles.
  LayerMask CollidesWith = LayerMask::Everything();
  /// Share of the speed lost at each collision, 0–1.
  float Dampen = 0;
  /// Share of the speed across the surface kept (and turned around) at each collision, 0–1.
  float Bounce = 1;
  /// Share of its lifetime a particle loses at each collision, 0–1.
  float LifetimeLoss = 0;
  /// Whether collisions are recorded and reported to `ParticleCollisionListener` components.
  bool SendCollisionMessages = false;
};

}  // namespace Engine
