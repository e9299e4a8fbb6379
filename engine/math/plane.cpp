/*
 * Builds planes with a unit normal and measures points and rays against them. The other queries
 * rest on GetDistanceToPoint, whose result is a true distance only while Normal has unit length.
 */
#include "engine/math/plane.h"

#include "engine/math/vector_math.h"

namespace Engine {

// Only the normal is rescaled; distance is stored as given and must already fit the unit normal.
Plane::Plane(Vector3 normal, float distance) : Normal(Normalized(normal)), Distance(distance) {}

Plane::Plane(Vector3 normal, Vector3 pointOnPlane) : Normal(Normalized(normal)) {
  Distance = -Dot(Normal, pointOnPlane);
}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c) : Plane(Cross(b - a, c - a), a) {}

float Plane::GetDistanceToPoint(Vector3 point) const { return Dot(Normal, point) + Distance; }

bool Plane::GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }

bool Plane::Raycast(Vector3 origin, Vector3 direction, float& enter) const {
  float along = Dot(Normalized(direction), Normal);
  if (along == 0.0f) {
    enter = 0.0f;
    return false;
  }
  // Dividing by the cosine turns height into length along the ray: from 5 above the plane,
  // straight down, -5 / -1 = 5.
  enter = -GetDistanceToPoint(origin) / along;
  return enter >= 0.0f;
}

Vector3 Plane::ClosestPointOnPlane(Vector3 point) const { return point - Normal * GetDistanceToPoint(point); }

}  // namespace Engine
