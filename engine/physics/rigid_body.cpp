/*
 * Keeps a rigid body's settings in the component and passes motion and forces on to its Bullet
 * body. The Bullet body is reached through an entry that exists only while the component is
 * registered with the world, from `onEnable` to `onDisable`. Without an entry, velocities are read
 * from and written to the component's own copies, while forces and sleep requests are dropped.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>
#include <cmath>

#include "engine/math/vector_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/world_state.h"
#include "engine/physics/physics_world.h"

namespace Engine {
namespace {

using PhysicsInternal::FromBullet;
using PhysicsInternal::ToBullet;

// Null when there is no world or the body has not joined it; callers must handle both. Looking up
// through `Existing()` keeps a mere read from making a world.
PhysicsInternal::BodyEntry* EntryOf(const RigidBody& body) {
  PhysicsWorld* world = PhysicsWorld::Existing();
  return world != nullptr ? world->State().FindBody(body) : nullptr;
}

// NaN fails the comparison and so becomes 0 as well.
float NonNegative(float value) { return value > 0.0f ? value : 0.0f; }

/// The point of the body's colliders nearest to `point`, or the centre of mass without colliders.
Vector3 NearestPointOf(const PhysicsInternal::BodyEntry& entry, Vector3 point) {
  Vector3 nearest = FromBullet(entry.Body->getCenterOfMassPosition());
  // Negative means no candidate yet; squared distances are never below zero, so the first child
  // always replaces the centre of mass.
  float best = -1.0f;
  for (const PhysicsInternal::ColliderEntry* child : entry.Children) {
    const Vector3 candidate = ClosestPoint(child->Geometry, point);
    const float distance = SqrMagnitude(candidate - point);
    if (best < 0.0f || distance < best) {
      best = distance;
      nearest = candidate;
    }
  }
  return nearest;
}

}  // namespace

void RigidBody::SetMass(float mass) {
  // Written so that NaN, which fails the comparison, also ends up as `MinimumMass`.
  _mass = mass >= MinimumMass ? mass : MinimumMass;
  if (PhysicsInternal::BodyEntry* entry = EntryOf(*this)) PhysicsWorld::Current().State().RefreshBody(*entry);
}

void RigidBody::SetIsKinematic(bool kinematic) {
  if (_isKinematic == kinematic) return;
  _isKinematic = kinematic;
  if (PhysicsInternal::BodyEntry* entry = EntryOf(*this)) PhysicsWorld::Current().State().RefreshBody(*entry);
}

void RigidBody::SetDrag(float drag) { _drag = NonNegative(drag); }

void RigidBody::SetAngularDrag(float drag) { _angularDrag = NonNegative(drag); }

Vector3 RigidBody::Velocity() const {
  const PhysicsInternal::BodyEntry* entry = EntryOf(*this);
  return entry != nullptr ? FromBullet(entry->Body->getLinearVelocity()) : _velocity;
}

void RigidBody::SetVelocity(Vector3 velocity) {
  // Kept even while an entry exists, though reads then prefer Bullet's value; this copy serves a
  // body that is not in the world.
  _velocity = velocity;
  if (PhysicsInternal::BodyEntry* entry = EntryOf(*this)) {
    entry->Body->setLinearVelocity(ToBullet(velocity));
    // Setting a velocity does not wake a sleeping Bullet body, so without this it would stay where
    // it is.
    entry->Body->activate(true);
  }
}

Vector3 RigidBody::AngularVelocity() const {
  const PhysicsInternal::BodyEntry* entry = EntryOf(*this);
  return entry != nullptr ? FromBullet(entry->Body->getAngularVelocity()) : _angularVelocity;
}

void RigidBody::SetAngularVelocity(Vector3 velocity) {
  _angularVelocity = velocity;
  if (PhysicsInternal::BodyEntry* entry = EntryOf(*this)) {
    entry->Body->setAngularVelocity(ToBullet(velocity));
    entry->Body->activate(true);
  }
}

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
  PhysicsInternal::BodyEntry* entry = EntryOf(*this);
  if (entry == nullptr) return;
  AddForceAtPosition(force, FromBullet(entry->Body->getCenterOfMassPosition()), mode);
}

void RigidBody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
  PhysicsInternal::BodyEntry* entry = EntryOf(*this);
  if (entry == nullptr || _isKinematic) return;
  btRigidBody& body = *entry->Body;
  // Bullet takes the point of application relative to the centre of mass, in world axes.
  // `AddForce` passes the centre itself, giving a zero offset and therefore no torque.
  const btVector3 offset = ToBullet(position) - body.getCenterOfMassPosition();
  const bool ignoresMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  // Bullet divides by mass, so the modes that ignore it multiply by it first: an acceleration of 3
  // on a mass of 2 becomes a force of 6, which yields 3 again.
  const btVector3 amount = ToBullet(ignoresMass ? force * _mass : force);
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    // A force acts over the coming step, whereas an impulse changes the velocity at once.
    body.applyForce(amount, offset);
  } else {
    body.applyImpulse(amount, offset);
  }
  body.activate(true);
}

void RigidBody::AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier, ForceMode mode) {
  PhysicsInternal::BodyEntry* entry = EntryOf(*this);
  if (entry == nullptr || _isKinematic) return;
  // The child geometries read next date from the last sync, so moved colliders must be brought in
  // first.
  PhysicsWorld::Current().SyncTransforms();
  const Vector3 nearest = NearestPointOf(*entry, position);
  const float distance = Distance(nearest, position);
  if (radius > 0.0f && distance > radius) return;
  // Falls off linearly from the explosion to the radius: at distance 2.5 with radius 10 the share
  // is 0.75. A radius of zero or less means full strength at every distance.
  const float share = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
  // Lowering only the source tilts the push upwards; range and share still use the real position.
  // With the explosion at the origin, the nearest point at (2, 0, 0) and a modifier of 2, the
  // direction is about (0.71, 0.71, 0).
  const Vector3 source = position - Vector3(0, upwardsModifier, 0);
  Vector3 direction = Normalized(nearest - source);
  // The source coincides with the nearest point, for instance when it lies inside a collider, so
  // the push aims at the centre of mass instead. If that coincides too, there is no direction and
  // nothing is applied.
  if (direction == Vector3(0, 0, 0))
    direction = Normalized(FromBullet(entry->Body->getCenterOfMassPosition()) - source);
  if (direction == Vector3(0, 0, 0)) return;
  AddForceAtPosition(direction * (force * share), nearest, mode);
}

bool RigidBody::IsSleeping() const {
  const PhysicsInternal::BodyEntry* entry = EntryOf(*this);
  return entry != nullptr && entry->Body->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::Sleep() {
  PhysicsInternal::BodyEntry* entry = EntryOf(*this);
  if (entry == nullptr || _isKinematic) return;
  entry->Body->setLinearVelocity(btVector3(0, 0, 0));
  entry->Body->setAngularVelocity(btVector3(0, 0, 0));
  entry->Body->setActivationState(ISLAND_SLEEPING);
  // Bullet wakes a body at the next step unless it has been still for long enough.
  entry->Body->setDeactivationTime(gDeactivationTime + 1.0f);
}

void RigidBody::WakeUp() {
  if (PhysicsInternal::BodyEntry* entry = EntryOf(*this)) entry->Body->activate(true);
}

void RigidBody::onEnable() { PhysicsWorld::Current().State().AddBody(*this); }

void RigidBody::onDisable() {
  // Keep the velocities for when the body comes back.
  _velocity = Velocity();
  // Both velocities must be read before `RemoveBody`, while the getters can still find the entry
  // and return Bullet's values.
  _angularVelocity = AngularVelocity();
  if (PhysicsWorld* world = PhysicsWorld::Existing()) world->State().RemoveBody(*this);
}

}  // namespace Engine
