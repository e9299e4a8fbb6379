#pragma once

// An infinite plane: the points p with Dot(Normal, p) + Distance = 0. Normal has unit length (or is
// zero for a degenerate plane); the positive side is the one Normal points to.

#include "engine/math/vector.h"

namespace Engine {

struct Plane {
  Vector3 Normal{0, 1, 0};
  float Distance = 0;

  Plane() = default;
  /// normal is normalised; a zero normal gives a degenerate plane that no ray hits.
  Plane(Vector3 normal, float distance);
  Plane(Vector3 normal, Vector3 pointOnPlane);
  /// The plane through three points, facing the side from which a, b, c run clockwise
  /// (left-handed: Normal = Cross(b - a, c - a)). Collinear points give a degenerate plane.
  Plane(Vector3 a, Vector3 b, Vector3 c);

  /// Signed distance: positive on the side Normal points to.
  float GetDistanceToPoint(Vector3 point) const;
  /// Whether point lies strictly on the positive side.
  bool GetSide(Vector3 point) const;
  /// Casts a ray from origin along direction (any length). On a hit, enter is the distance along the
  /// ray (0 when origin lies on the plane). A plane behind the ray is missed with enter set to minus
  /// its distance; a ray parallel to the plane misses with enter = 0.
  bool Raycast(Vector3 origin, Vector3 direction, float& enter) const;
  Vector3 ClosestPointOnPlane(Vector3 point) const;

  friend bool operator==(const Plane&, const Plane&) = default;
};

}  // namespace Engine
