#pragma once

#include <array>
#include <span>

#include "engine/math/bounds.h"
#include "engine/math/plane.h"
#include "engine/math/vector.h"

namespace Engine {

/// Frustum planes and the box test against them.
class GeometryUtility {
 public:
  GeometryUtility() = delete;

  /// The six planes of the volume a world-to-clip matrix (projection * view, clip depth -1 to 1)
  /// keeps, in the order left, right, bottom, top, near, far, with normals pointing inwards.
  static std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4& worldToClip);

  /// Whether the box lies inside every plane or crosses one (on or in front of all of them):
  /// false only when it lies wholly behind at least one plane.
  static bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds);
};

}  // namespace Engine
