#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace Engine {

enum class ColliderShape { Box, Sphere, Capsule };

/// A collider's volume in world space: its scale is already applied to the dimensions, so the
/// primitive is placed by position and rotation alone. Every dimension is at least
/// `MinimumExtent`, so that no volume is degenerate.
struct ColliderGeometry {
  static constexpr float MinimumExtent = 1e-4f;

  ColliderShape Shape = ColliderShape::Box;
  Vector3 Center{0, 0, 0};
  Quaternion Rotation = Quaternion(1, 0, 0, 0);
  /// Box: half the size along each local axis.
  Vector3 HalfExtents{MinimumExtent, MinimumExtent, MinimumExtent};
  /// Sphere and capsule.
  float Radius = MinimumExtent;
  /// Capsule: half the distance between the centres of its two caps, along the local y axis.
  float HalfLength = 0;

  /// Whether both describe the same primitive, wherever each is placed.
  bool SameShape(const ColliderGeometry& other) const;
};

/// The point of the volume nearest to `point`; the point itself when it lies inside.
Vector3 ClosestPoint(const ColliderGeometry& geometry, Vector3 point);

}  // namespace Engine
