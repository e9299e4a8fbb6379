#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"
#include "gameplay/i_damage_area.h"
#include "gameplay/shooting/damageable.h"

namespace TheGame::Shooting {

/// A circle in the 2D physics world around its object, asked on demand which colliders it meets.
class CircularDamageArea : public Engine::Component, public IDamageArea<Damageable> {
 public:
  /// Centre relative to the object's world position, in world units; not turned or scaled.
  Engine::Vector2 Offset{0, 0};
  /// In world units.
  float Radius = 1;

  /// Queries the physics world now; lists the Damageable (or null) on the object of each collider
  /// found, so a target with several colliders inside is listed once per collider.
  OverlapSequence<Damageable> Overlap() const override;
  Engine::LayerMask Layers() const override { return _layers; }
  void SetLayers(Engine::LayerMask layers) override { _layers = layers; }

 private:
  Engine::LayerMask _layers = Engine::LayerMask::DefaultRaycastLayers();
};

}  // namespace TheGame::Shooting
