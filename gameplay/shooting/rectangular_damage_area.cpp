/*
 * Asks the 2D physics world for the colliders in a box around the object at the moment of the
 * call. The box turns with the object's z rotation, while Offset is added along the world axes.
 */
#include "gameplay/shooting/rectangular_damage_area.h"

#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/scene/transform.h"

namespace TheGame::Shooting {

OverlapSequence<Damageable> RectangularDamageArea::Overlap() const {
  const Engine::Transform& transform = GetTransform();
  const Engine::Vector2 centre = Engine::Vector2(transform.Position()) + Offset;
  const float angle = transform.EulerAngles().z;
  return OverlapSequence<Damageable>::OnObjectsOf(Engine::Physics2D::OverlapBoxAll(centre, Size, angle, _layers));
}

}  // namespace TheGame::Shooting
