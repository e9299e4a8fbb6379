#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/layer_mask.h"

namespace Engine {

class Collider2D;

/// Queries on the current runtime's 2D physics world (see PhysicsWorld2D). Only colliders on the
/// layers of the mask count; each collider is listed once, in creation order. The pointers are
/// valid for the current frame: keep a Ref to hold on to one.
class Physics2D {
 public:
  Physics2D() = delete;

  /// Every collider that meets the circle (touching counts).
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                   LayerMask layers = LayerMask::DefaultRaycastLayers());
  /// Every collider that meets the box of full size `size` around `point`, turned by angleDegrees about z.
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angleDegrees,
                                                LayerMask layers = LayerMask::DefaultRaycastLayers());
  /// The first collider that covers the point, or null.
  static Collider2D* OverlapPoint(Vector2 point, LayerMask layers = LayerMask::DefaultRaycastLayers());
};

}  // namespace Engine
