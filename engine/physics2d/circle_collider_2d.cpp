/*
 * Describes a circle at the local origin; each radius change raises the shape revision, which
 * triggers a rebuild.
 */
#include "engine/physics2d/circle_collider_2d.h"

#include <cmath>

namespace Engine {

void CircleCollider2D::SetRadius(float radius) {
  _radius = radius;
  MarkShapeChanged();
}

Shape2D CircleCollider2D::Outline() const {
  Shape2D shape;
  shape.Circles.push_back({{0, 0}, std::abs(_radius)});
  return shape;
}

}  // namespace Engine
