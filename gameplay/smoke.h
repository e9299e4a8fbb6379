#pragma once

#include "engine/core/ref.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "gameplay/shooting/damageable.h"
#include "gameplay/shooting/damager.h"

namespace TheGame {

/// A smoke cloud whose opacity is its remaining health: every hit on `DamageableRef` sets the
/// renderer's "_BaseColor" alpha to current / default health, keeping red, green and blue.
/// Heals do not change it.
class Smoke : public Engine::Component {
 public:
  /// The smoke's health.
  Engine::Ref<Shooting::Damageable> DamageableRef;
  /// The smoke's visual.
  Engine::Ref<Engine::MeshRenderer> RendererRef;

 protected:
  /// Starts following the hits on `DamageableRef`; logs an error line when a reference is missing.
  void onCreate() override;

 private:
  void ChangeColor(Shooting::Damageable& damageable, Shooting::Damager& damager, int damage);

  /// The colour override handed to the renderer.
  Engine::MaterialPropertyBlock _propBlock;
};

}  // namespace TheGame
