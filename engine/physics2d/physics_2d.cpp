/*
 * Forwards static overlap queries to the current runtime's 2D physics world and keeps no state.
 * Since the world is looked up on each call, the queries follow a change of runtime.
 */
#include "engine/physics2d/physics_2d.h"

#include "engine/physics2d/physics_world_2d.h"

namespace Engine {

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, LayerMask layers) {
  return PhysicsWorld2D::Current().OverlapCircle(point, radius, layers);
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angleDegrees, LayerMask layers) {
  return PhysicsWorld2D::Current().OverlapBox(point, size, angleDegrees, layers);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask layers) {
  return PhysicsWorld2D::Current().OverlapPoint(point, layers);
}

}  // namespace Engine
