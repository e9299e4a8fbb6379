/*
 * Turns a circle query in the 2D physics world into a sequence of targets. The z of the object's
 * position plays no part.
 */
#include "gameplay/shooting/circular_damage_area.h"

#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/scene/transform.h"

namespace TheGame::Shooting {

OverlapSequence<Damageable> CircularDamageArea::Overlap() const {
  const Engine::Vector2 centre = Engine::Vector2(GetTransform().Position()) + Offset;
  return OverlapSequence<Damageable>::OnObjectsOf(Engine::Physics2D::OverlapCircleAll(centre, Radius, _layers));
}

}  // namespace TheGame::Shooting
