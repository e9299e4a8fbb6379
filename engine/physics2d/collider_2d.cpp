/*
 * Connects a collider's enabled state to the 2D physics world and shifts its outline by the
 * offset. Setters only raise the shape revision; the world compares it at its next sync.
 */
#include "engine/physics2d/collider_2d.h"

#include "engine/physics2d/physics_world_2d.h"

namespace Engine {

void Collider2D::SetOffset(Vector2 offset) {
  _offset = offset;
  MarkShapeChanged();
}

bool Collider2D::OverlapPoint(Vector2 point) const { return PhysicsWorld2D::Current().ColliderContains(*this, point); }

// Outline returns by value, so the shift never accumulates between calls.
Shape2D Collider2D::LocalShape() const {
  Shape2D shape = Outline();
  for (Shape2D::Circle& circle : shape.Circles) circle.Center += _offset;
  for (std::vector<Vector2>& polygon : shape.Polygons) {
    for (Vector2& corner : polygon) corner += _offset;
  }
  return shape;
}

void Collider2D::onEnable() { PhysicsWorld2D::Current().Add(*this); }

void Collider2D::onDisable() { PhysicsWorld2D::Current().Remove(*this); }

}  // namespace Engine
