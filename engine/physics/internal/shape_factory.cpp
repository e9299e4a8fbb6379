#include "engine/physics/internal/shape_factory.h"

#include <algorithm>

#include "engine/physics/internal/bullet_math.h"

namespace Engine::PhysicsInternal {
namespace {

/// Bullet keeps a box's rounding margin inside its extents, so a thin box needs a thinner margin.
std::unique_ptr<btCollisionShape> MakeBox(Vector3 halfExtents) {
  auto box = std::make_unique<btBoxShape>(ToBullet(halfExtents));
  const float thinnest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
  box->setMargin(std::min(box->getMargin(), thinnest * 0.5f));
  return box;
}

}  // namespace

std::unique_ptr<btCollisionShape> MakeShape(const ColliderGeometry& geometry) {
  switch (geometry.Shape) {
    case ColliderShape::Box:
      return MakeBox(geometry.HalfExtents);
    case ColliderShape::Sphere:
      return std::make_unique<btSphereShape>(geometry.Radius);
    case ColliderShape::Capsule:
      return std::make_unique<btCapsuleShape>(geometry.Radius, geometry.HalfLength * 2.0f);
  }
  return std::make_unique<btSphereShape>(geometry.Radius);
}

}  // namespace Engine::PhysicsInternal
