/*
 * Wraps the internal world state, which holds the settings and entries, and leaves the searching
 * to separate query functions. Each query syncs first and only then searches, so it sees what
 * changed since the last step. The search functions are handed the state as it stands, so that
 * order must be kept.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/log.h"
#include "engine/physics/internal/world_queries.h"
#include "engine/physics/internal/world_state.h"

namespace Engine {
PhysicsWorld::PhysicsWorld(CreationKey)
    : RuntimeSubsystem("Physics World"), _state(std::make_unique<PhysicsInternal::WorldState>()) {}

// Defaulted here because the owning pointer can delete WorldState only where that type is
// complete.
PhysicsWorld::~PhysicsWorld() = default;

Vector3 PhysicsWorld::Gravity() const { return _state->Gravity; }

void PhysicsWorld::SetGravity(Vector3 gravity) { _state->Gravity = gravity; }

bool PhysicsWorld::QueriesHitTriggers() const { return _state->QueriesHitTriggers; }

void PhysicsWorld::SetQueriesHitTriggers(bool hit) { _state->QueriesHitTriggers = hit; }

std::size_t PhysicsWorld::ColliderCount() const { return _state->ColliderCount(); }

std::size_t PhysicsWorld::BodyCount() const { return _state->BodyCount(); }

std::size_t PhysicsWorld::JointCount() const { return _state->JointCount(); }

void PhysicsWorld::SyncTransforms() { _state->Sync(); }

// Needs no sync of its own: `Step` begins with one.
void PhysicsWorld::SimulateStep(float seconds) { _state->Step(seconds); }

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, LayerMask mask) {
  _state->Sync();
  return PhysicsInternal::RaycastClosest(*_state, origin, direction, hit, maxDistance, mask);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask) {
  _state->Sync();
  return PhysicsInternal::RaycastEvery(*_state, origin, direction, maxDistance, mask);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, LayerMask mask) {
  _state->Sync();
  return PhysicsInternal::OverlapSphere(*_state, center, radius, mask);
}

// Only logs, leaving the state and its entries in place.
void PhysicsWorld::DestroyNow() { Log::Warning("The physics world cannot be destroyed: it ends with its runtime."); }

}  // namespace Engine
