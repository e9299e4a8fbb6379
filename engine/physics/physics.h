#pragma once

#include <limits>
#include <vector>

#include "engine/math/ray.h"
#include "engine/math/vector.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/layer_mask.h"

namespace Engine {

class Collider;

/// Queries and settings of the current runtime's 3D physics world. Every query first brings the
/// world in line with the transforms, so a collider moved, enabled or disabled a moment ago is
/// seen as it is now. Queries meet colliders on the layers of `mask`, and trigger colliders only
/// while `QueriesHitTriggers` holds. A ray that starts inside a collider does not meet that one.
/// A zero or non-finite direction, a distance that is not positive, or a negative radius finds
/// nothing. Without a runtime the queries find nothing and the readings are the defaults.
class Physics {
 public:
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  /// The nearest hit within `maxDistance` along `direction` (any length); `hit` is left as it
  /// was when there is none.
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                      LayerMask mask = LayerMask::DefaultRaycastLayers());
  /// The same along a ray (such as a camera's ray through a screen point).
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                      LayerMask mask = LayerMask::DefaultRaycastLayers());
  /// Every collider the ray meets, nearest first.
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                                            LayerMask mask = LayerMask::DefaultRaycastLayers());
  /// The colliders that touch or lie inside the sphere, in the order they joined the world.
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask mask = LayerMask::Everything());

  /// The world's gravity, (0, -9.81, 0) unless changed; changing it needs a runtime.
  static Vector3 Gravity();
  static void SetGravity(Vector3 gravity);
  /// Whether queries find trigger colliders (true unless changed); changing it needs a runtime.
  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
};

}  // namespace Engine
