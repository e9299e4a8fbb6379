/*
 * Forwards the static calls to the current runtime's physics world. Queries and getters look the
 * world up without making it, so with none they answer with an empty result or the default. The
 * two setters go through `Current()`, which makes the world if needed, because a setting must have
 * a world to be stored in.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace Engine {

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, LayerMask mask) {
  PhysicsWorld* world = PhysicsWorld::Existing();
  // The null test short-circuits, so without a world `hit` is not touched.
  return world != nullptr && world->Raycast(origin, direction, hit, maxDistance, mask);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask) {
  return Raycast(ray.Origin, ray.Direction, hit, maxDistance, mask);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask) {
  PhysicsWorld* world = PhysicsWorld::Existing();
  return world != nullptr ? world->RaycastAll(origin, direction, maxDistance, mask) : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, LayerMask mask) {
  PhysicsWorld* world = PhysicsWorld::Existing();
  return world != nullptr ? world->OverlapSphere(center, radius, mask) : std::vector<Collider*>{};
}

Vector3 Physics::Gravity() {
  const PhysicsWorld* world = PhysicsWorld::Existing();
  return world != nullptr ? world->Gravity() : PhysicsWorld::DefaultGravity;
}

void Physics::SetGravity(Vector3 gravity) { PhysicsWorld::Current().SetGravity(gravity); }

bool Physics::QueriesHitTriggers() {
  const PhysicsWorld* world = PhysicsWorld::Existing();
  // No world reads as true, matching the initial value in WorldState.
  return world == nullptr || world->QueriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Current().SetQueriesHitTriggers(hit); }

}  // namespace Engine
