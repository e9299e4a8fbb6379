/*
 * Splits a polygon into triangles whenever its points change and returns them as its outline.
 * Triangles are convex and have few corners, which suits the physics shapes built from them.
 */
#include "engine/physics2d/polygon_collider_2d.h"

namespace Engine {

PolygonCollider2D::PolygonCollider2D() {
  const Vector2 square[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  SetPoints(square);
}

void PolygonCollider2D::SetPoints(std::span<const Vector2> points) {
  _points.assign(points.begin(), points.end());
  _triangles = TriangulatePolygon(_points);
  MarkShapeChanged();
}

Shape2D PolygonCollider2D::Outline() const {
  Shape2D shape;
  for (const Triangle2D& triangle : _triangles) shape.Polygons.emplace_back(triangle.begin(), triangle.end());
  return shape;
}

}  // namespace Engine
