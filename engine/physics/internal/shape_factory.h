#pragma once

// Internal to the physics layer: Bullet shapes for collider volumes.

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/physics/collider_geometry.h"

namespace Engine::PhysicsInternal {

/// A Bullet shape of the geometry's dimensions, centred on its own origin (placement is left to
/// the caller). Capsules run along the shape's y axis, as the geometry's do.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderGeometry& geometry);

}  // namespace Engine::PhysicsInternal
