#pragma once

// Internal to the physics layer: ray casts and sphere overlaps over a synced world state.

#include <vector>

#include "engine/math/vector.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/layer_mask.h"

namespace Engine {
class Collider;
}

namespace Engine::PhysicsInternal {

class WorldState;

/// The nearest hit; false (and `hit` untouched) when there is none.
bool RaycastClosest(WorldState& state, Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                    LayerMask mask);
/// Every collider the ray meets, nearest first.
std::vector<RaycastHit> RaycastEvery(WorldState& state, Vector3 origin, Vector3 direction, float maxDistance,
                                     LayerMask mask);
/// The colliders that touch or lie in the sphere, in the order they joined the world.
std::vector<Collider*> OverlapSphere(WorldState& state, Vector3 center, float radius, LayerMask mask);

}  // namespace Engine::PhysicsInternal
