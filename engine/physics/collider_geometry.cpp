/*
 * Finds the nearest point of a volume by reducing it to a simpler case: a box becomes a clamp in
 * its own frame, and a capsule becomes a ball centred on the nearest point of its inner segment.
 */
#include "engine/physics/collider_geometry.h"

#include <algorithm>

#include "engine/math/vector_math.h"

namespace Engine {
namespace {

/// The point of a sphere nearest to `point` (which may lie inside).
Vector3 ClosestOnBall(Vector3 center, float radius, Vector3 point) {
  const Vector3 offset = point - center;
  const float distance = Magnitude(offset);
  // A point at the centre takes the first branch, so the division does not meet a zero distance.
  // Radius 2 at distance 8 scales the offset by 0.25.
  return distance <= radius ? point : center + offset * (radius / distance);
}

}  // namespace

bool ColliderGeometry::SameShape(const ColliderGeometry& other) const {
  return Shape == other.Shape && HalfExtents == other.HalfExtents && Radius == other.Radius &&
         HalfLength == other.HalfLength;
}

Vector3 ClosestPoint(const ColliderGeometry& geometry, Vector3 point) {
  switch (geometry.Shape) {
    case ColliderShape::Box: {
      const Vector3 local = Inverse(geometry.Rotation) * (point - geometry.Center);
      const Vector3 clamped = glm::clamp(local, -geometry.HalfExtents, geometry.HalfExtents);
      return geometry.Center + geometry.Rotation * clamped;
    }
    case ColliderShape::Sphere:
      return ClosestOnBall(geometry.Center, geometry.Radius, point);
    case ColliderShape::Capsule: {
      const Vector3 axis = geometry.Rotation * Vector3Up();
      // With a half length of 1, a projection of 3 is held at 1, the cap's centre.
      const float along = std::clamp(Dot(point - geometry.Center, axis), -geometry.HalfLength, geometry.HalfLength);
      return ClosestOnBall(geometry.Center + axis * along, geometry.Radius, point);
    }
  }
  return point;
}

}  // namespace Engine
