/*
 * Gives physics the box in world terms, from its size and its object's scale.
 */
#include "engine/physics/box_collider.h"

#include "engine/scene/transform.h"

namespace Engine {

ColliderGeometry BoxCollider::WorldGeometry() const {
  ColliderGeometry geometry = PlacedGeometry(ColliderShape::Box);
  // Mirrored scales count by magnitude: size 2 at scale -3 gives 3. The minimum below keeps a flat
  // box from having zero thickness.
  const Vector3 extents = glm::abs(_size * GetTransform().LossyScale()) * 0.5f;
  geometry.HalfExtents = glm::max(extents, Vector3(ColliderGeometry::MinimumExtent));
  return geometry;
}

}  // namespace Engine
