/*
 * Enters a collider in the physics world while it is enabled, looks up the body it belongs to, and
 * gives the shapes their common placement.
 */
#include "engine/physics/collider.h"

#include "engine/physics/internal/world_state.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

int Collider::Layer() const { return GetSceneObject().Layer(); }

RigidBody* Collider::AttachedRigidBody() const {
  // The walk starts at the collider's own object, so a body there wins over one on a parent.
  for (const SceneObject* object = &GetSceneObject(); object != nullptr; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      auto* body = dynamic_cast<RigidBody*>(component.get());
      if (body != nullptr && body->IsActiveAndEnabled()) return body;
    }
  }
  return nullptr;
}

Vector3 Collider::ClosestPoint(Vector3 point) const { return Engine::ClosestPoint(WorldGeometry(), point); }

void Collider::onEnable() { PhysicsWorld::Current().State().AddCollider(*this); }

void Collider::onDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Existing()) world->State().RemoveCollider(*this);
}

ColliderGeometry Collider::PlacedGeometry(ColliderShape shape) const {
  const Transform& transform = GetTransform();
  ColliderGeometry geometry;
  geometry.Shape = shape;
  // A zero offset maps to the transform's own position, so the point transform can be skipped.
  geometry.Center = _center == Vector3(0, 0, 0) ? transform.Position() : transform.TransformPoint(_center);
  geometry.Rotation = transform.Rotation();
  return geometry;
}

}  // namespace Engine
