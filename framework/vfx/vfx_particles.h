#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/particles/particle_collision_event.h"
#include "engine/particles/particle_collision_listener.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_stopped_listener.h"
#include "engine/scene/scene_object.h"
#include "framework/change_renderer_sorting.h"
#include "framework/poolable_object.h"
#include "framework/vfx/paint_decal.h"

namespace Orvane::VFX {

/// A pooled one-shot particle effect (a splash, a burst, a spray) that leaves marks: where its
/// particles meet a scene object carrying a `DecalsCanvas`, it paints a decal at every collision
/// point. It keeps its draw order in step with the object it is attached to, and goes back to its
/// pool when its particle system has finished or its object is switched off.
///
/// Its scene object also carries the particle system (with collision messages on, for painting,
/// and the stop action `Callback`, for going back to the pool) and a `ChangeRendererSorting`.
class VFXParticles : public PoolableObject,
                     public Engine::ParticleCollisionListener,
                     public Engine::ParticleSystemStoppedListener {
 public:
  VFXParticles() = default;
  /// Copies the settings; the copy starts with its own empty collision buffer.
  VFXParticles(const VFXParticles& other);

  /// What to paint at collision points.
  PaintDecal DecalPainter;
  /// The effect's particle system; found on the object at creation when unset.
  Engine::Ref<Engine::ParticleSystem> CachedParticleSystem;
  /// The sorting follower on the same object; found at creation when unset.
  Engine::Ref<ChangeRendererSorting> CachedChangeRendererSorting;

  /// Attaches the effect under `parent`, keeping its world position, and sorts it with the first
  /// renderer on `parent` or its ancestors (inactive ones included). Without such a renderer the
  /// sorting follower keeps its previous target.
  void Setup(Engine::SceneObject& parent);

  /// Wakes up as a poolable does, then plays the particle system.
  void WakeUp() override;

  /// Paints the decals of this step's collision records with `other`, when it carries a canvas itself.
  void OnParticleCollision(Engine::SceneObject& other) override;
  /// Goes back to the pool, unless it was already given back.
  void OnParticleSystemStopped() override;

 protected:
  void onReset() override;
  void onCreate() override;
  void onDisable() override;

 private:
  /// Reused by every collision callback, so that reading the records allocates only while it grows.
  std::vector<Engine::ParticleCollisionEvent> _collisionEvents;
};

}  // namespace Orvane::VFX
