/*
 * Turns scaled 2D outlines into Box2D circles and convex polygons, and runs Box2D's exact overlap,
 * containment and bounds calculations on them. Build scales each piece of an outline; polygons
 * then pass checks on corner count, winding and area before their Box2D fields are filled in. No
 * state is kept between calls.
 */
#include "engine/physics2d/box2d/box2d_shapes.h"

#include <algorithm>
#include <cmath>

namespace Engine::Box2DShapes {
namespace {

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }

// Shoelace sum: twice the signed area, positive for counter-clockwise corners. A unit square gives
// 2.
float DoubleArea(const std::vector<b2Vec2>& corners) {
  float area = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) area += b2Cross(corners[i], corners[(i + 1) % corners.size()]);
  return area;
}

/// A convex polygon from counter-clockwise corners, filled in directly: Box2D's hull builder would
/// weld close corners and replace degenerate input with a default box.
b2PolygonShape ConvexPolygon(const std::vector<b2Vec2>& corners, float doubleArea) {
  b2PolygonShape polygon;
  polygon.m_radius = 0;
  polygon.m_count = static_cast<int32>(corners.size());
  b2Vec2 centroid(0, 0);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const b2Vec2 a = corners[i];
    const b2Vec2 b = corners[(i + 1) % corners.size()];
    polygon.m_vertices[i] = a;
    // Crossing with 1 turns the edge a quarter clockwise, which points outward for
    // counter-clockwise corners: edge (2, 0) gives normal (0, -1).
    b2Vec2 normal = b2Cross(b - a, 1.0f);
    normal.Normalize();
    polygon.m_normals[i] = normal;
    centroid += b2Cross(a, b) * (a + b);
  }
  // The sum must be divided by six times the area, which is 3 × doubleArea, so a zero area has to
  // be ruled out by the caller.
  polygon.m_centroid = (1.0f / (3.0f * doubleArea)) * centroid;
  return polygon;
}

void AddPolygon(std::vector<Piece>& pieces, const std::vector<Vector2>& corners, Vector2 scale) {
  if (corners.size() < 3 || corners.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) return;
  std::vector<b2Vec2> scaled;
  for (Vector2 corner : corners) scaled.push_back(ToB2(corner * scale));
  float area = DoubleArea(scaled);
  // A scale with one negative component mirrors the outline and reverses its winding; the normals
  // need counter-clockwise order.
  if (area < 0) {
    std::reverse(scaled.begin(), scaled.end());
    area = -area;
  }
  // A NaN area fails the first comparison, an overflowed one the second.
  if (area > 0 && std::isfinite(area)) pieces.emplace_back(ConvexPolygon(scaled, area));
}

}  // namespace

const b2Shape& AsShape(const Piece& piece) {
  return std::visit([](const auto& shape) -> const b2Shape& { return shape; }, piece);
}

std::vector<Piece> Build(const Shape2D& outline, Vector2 scale) {
  std::vector<Piece> pieces;
  const float circleScale = std::max(std::abs(scale.x), std::abs(scale.y));
  for (const Shape2D::Circle& circle : outline.Circles) {
    pieces.emplace_back(Circle(circle.Center * scale, std::abs(circle.Radius) * circleScale));
  }
  for (const std::vector<Vector2>& polygon : outline.Polygons) AddPolygon(pieces, polygon, scale);
  return pieces;
}

b2CircleShape Circle(Vector2 center, float radius) {
  b2CircleShape circle;
  circle.m_p = ToB2(center);
  circle.m_radius = std::abs(radius);
  return circle;
}

b2PolygonShape Box(Vector2 center, Vector2 size, float angleRadians) {
  b2PolygonShape box;
  box.SetAsBox(std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f, ToB2(center), angleRadians);
  // SetAsBox leaves Box2D's default skin on the box, which would make near misses count as
  // overlaps.
  box.m_radius = 0;
  return box;
}

bool Overlap(const b2Shape& a, const b2Transform& placeA, const b2Shape& b, const b2Transform& placeB) {
  return b2TestOverlap(&a, 0, &b, 0, placeA, placeB);
}

bool Contains(const b2Shape& shape, const b2Transform& place, Vector2 point) {
  return shape.TestPoint(place, ToB2(point));
}

b2AABB Bounds(const b2Shape& shape, const b2Transform& place) {
  b2AABB bounds;
  shape.ComputeAABB(&bounds, place, 0);
  return bounds;
}

}  // namespace Engine::Box2DShapes
