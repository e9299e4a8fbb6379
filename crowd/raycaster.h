#pragma once

#include "engine/core/ref.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/transform.h"

/// A straight-ray trigger of scene actions: `Hit` casts a ray along `ray_trans`'s forward axis and
/// runs the `RayAction` of every collider near the point it hits.
class Raycaster : public Engine::Component {
 public:
  /// Origin and direction (forward axis) of the ray.
  Engine::Ref<Engine::Transform> ray_trans;
  /// Layers searched around the hit point (the ray itself uses the default layers).
  Engine::LayerMask mask;
  /// Radius of the search around the hit point, in world units.
  float radius = 1.5f;

  /// Casts the ray; on a hit, each collider on `mask` within `radius` of the hit point has the first
  /// `RayAction` on its object or an ancestor invoked, in the order the query returns them, once per
  /// collider. Without `ray_trans` it logs an error line and does nothing.
  void Hit();

 private:
  /// The last ray's result.
  Engine::RaycastHit hit;
};
