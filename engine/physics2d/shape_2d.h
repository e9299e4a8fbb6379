#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace Engine {

/// A collider's outline in its object's local space, before the object's scale: a union of circles
/// and convex polygons. Colliders describe themselves with it; the 2D physics world turns it into
/// its own shapes.
struct Shape2D {
  struct Circle {
    Vector2 Center{0, 0};
    float Radius = 0;
  };

  std::vector<Circle> Circles;
  /// Convex pieces of 3 to 8 corners each, in either winding.
  std::vector<std::vector<Vector2>> Polygons;
};

}  // namespace Engine
