#include "engine/math/geometry_utility.h"

#include <glm/geometric.hpp>

namespace Engine {
namespace {

Vector4 Row(const Matrix4& m, int row) { return {m[0][row], m[1][row], m[2][row], m[3][row]}; }

/// The plane a x + b y + c z + d = 0 from (a, b, c, d), scaled to a unit normal.
Plane FromCoefficients(Vector4 coefficients) {
  const Vector3 normal(coefficients);
  const float length = glm::length(normal);
  Plane plane;
  plane.Normal = length > 0 ? normal / length : Vector3(0, 0, 0);
  plane.Distance = length > 0 ? coefficients.w / length : 0;
  return plane;
}

}  // namespace

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Matrix4& worldToClip) {
  // A point is kept when -w <= x, y, z <= w in clip space; each inequality is one plane.
  const Vector4 x = Row(worldToClip, 0);
  const Vector4 y = Row(worldToClip, 1);
  const Vector4 z = Row(worldToClip, 2);
  const Vector4 w = Row(worldToClip, 3);
  return {FromCoefficients(w + x), FromCoefficients(w - x), FromCoefficients(w + y),
          FromCoefficients(w - y), FromCoefficients(w + z), FromCoefficients(w - z)};
}

bool GeometryUtility::TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds) {
  for (const Plane& plane : planes) {
    const float reach = glm::dot(glm::abs(bounds.Extents), glm::abs(plane.Normal));
    if (plane.GetDistanceToPoint(bounds.Center) + reach < 0) return false;
  }
  return true;
}

}  // namespace Engine
