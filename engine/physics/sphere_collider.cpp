/*
 * Sizes the sphere that the base class places in the world, using the largest absolute scale
 * factor.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"

namespace Engine {

ColliderGeometry SphereCollider::WorldGeometry() const {
  ColliderGeometry geometry = PlacedGeometry(ColliderShape::Sphere);
  const Vector3 scale = glm::abs(GetTransform().LossyScale());
  const float largest = std::max({scale.x, scale.y, scale.z});
  // Radius 0.5 under scale (1, -3, 2) gives 1.5; a zero radius gives MinimumExtent.
  geometry.Radius = std::max(std::abs(_radius) * largest, ColliderGeometry::MinimumExtent);
  return geometry;
}

}  // namespace Engine
