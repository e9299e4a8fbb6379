/*
 * Registers the joint with the current physics world when enabled and withdraws it when disabled
 * if a world exists.
 */
#include "engine/physics/character_joint.h"

#include "engine/physics/internal/world_state.h"
#include "engine/physics/physics_world.h"

namespace Engine {

void CharacterJoint::onEnable() { PhysicsWorld::Current().State().AddJoint(*this); }

void CharacterJoint::onDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Existing()) world->State().RemoveJoint(*this);
}

}  // namespace Engine
