/*
 * Describes a rectangle as four counter-clockwise corners around the local origin: size (2, -4)
 * gives corners at x ±1 and y ±2.
 */
#include "engine/physics2d/box_collider_2d.h"

#include <glm/common.hpp>

namespace Engine {

void BoxCollider2D::SetSize(Vector2 size) {
  _size = size;
  MarkShapeChanged();
}

Shape2D BoxCollider2D::Outline() const {
  const Vector2 half = glm::abs(_size) * 0.5f;
  Shape2D shape;
  shape.Polygons.push_back({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}});
  return shape;
}

}  // namespace Engine
