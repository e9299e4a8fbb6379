/*
 * Gives physics the capsule in world terms: turned onto its chosen axis, with scaled radius and
 * half length.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"

namespace Engine {
namespace {

/// The turn that lays the geometry's own y axis along the capsule's axis.
Quaternion FromYAxisTo(CapsuleAxis axis) {
  switch (axis) {
    case CapsuleAxis::X:
      // Turning by -90 degrees about z takes +y to +x.
      return AngleAxis(-90.0f, Vector3(0, 0, 1));
    case CapsuleAxis::Y:
      return QuaternionIdentity();
    case CapsuleAxis::Z:
      return AngleAxis(90.0f, Vector3(1, 0, 0));
  }
  return QuaternionIdentity();
}

}  // namespace

ColliderGeometry CapsuleCollider::WorldGeometry() const {
  ColliderGeometry geometry = PlacedGeometry(ColliderShape::Capsule);
  geometry.Rotation = geometry.Rotation * FromYAxisTo(_axis);
  const Vector3 scale = glm::abs(GetTransform().LossyScale());
  // Indexes the scale by axis, so the enum must keep X, Y, Z as 0, 1, 2.
  const int along = static_cast<int>(_axis);
  const float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  geometry.Radius = std::max(std::abs(_radius) * across, ColliderGeometry::MinimumExtent);
  const float length = std::abs(_height) * scale[along];
  // The caps are part of the height: height 2 and radius 0.5 leave 0.5. A height below the
  // diameter leaves 0, a sphere.
  geometry.HalfLength = std::max(length * 0.5f - geometry.Radius, 0.0f);
  return geometry;
}

}  // namespace Engine
