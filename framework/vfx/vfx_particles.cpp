#include "framework/vfx/vfx_particles.h"

#include <string>

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "framework/vfx/decals_canvas.h"

namespace Orvane::VFX {

VFXParticles::VFXParticles(const VFXParticles& other)
    : PoolableObject(other),
      DecalPainter(other.DecalPainter),
      CachedParticleSystem(other.CachedParticleSystem),
      CachedChangeRendererSorting(other.CachedChangeRendererSorting) {}

void VFXParticles::Setup(Engine::SceneObject& parent) {
  GetTransform().SetParent(&parent.GetTransform(), true);
  Engine::Renderer* target = parent.GetComponentInParent<Engine::Renderer>(true);
  if (target == nullptr) return;
  if (!CachedChangeRendererSorting) {
    Engine::Log::Error("VFXParticles has no ChangeRendererSorting to sort with: " + GetSceneObject().Name());
    return;
  }
  CachedChangeRendererSorting->TargetRenderer = target;
  CachedChangeRendererSorting->UpdateSorting();
}

void VFXParticles::WakeUp() {
  PoolableObject::WakeUp();
  if (!CachedParticleSystem) {
    Engine::Log::Error("VFXParticles has no particle system to play: " + GetSceneObject().Name());
    return;
  }
  CachedParticleSystem->Play();
}

void VFXParticles::OnParticleCollision(Engine::SceneObject& other) {
  if (!DecalPainter.DoPaint) return;
  auto* canvas = other.GetComponent<DecalsCanvas>();
  if (canvas == nullptr || !CachedParticleSystem) return;
  const int count = CachedParticleSystem->GetCollisionEvents(other, _collisionEvents);
  for (int i = 0; i < count; ++i)
    DecalPainter.Paint(*canvas, _collisionEvents[static_cast<std::size_t>(i)].Intersection);
}

void VFXParticles::OnParticleSystemStopped() {
  // A copy given back by hand with `ManualActivation` keeps running; returning it a second time
  // would put it in the pool twice and hand it out twice.
  if (IsAwakened()) ReturnToPool();
}

void VFXParticles::onReset() {
  CachedParticleSystem = GetComponent<Engine::ParticleSystem>();
  CachedChangeRendererSorting = GetComponent<ChangeRendererSorting>();
}

void VFXParticles::onCreate() {
  if (!CachedParticleSystem) CachedParticleSystem = GetComponent<Engine::ParticleSystem>();
  if (!CachedChangeRendererSorting) CachedChangeRendererSorting = GetComponent<ChangeRendererSorting>();
}

void VFXParticles::onDisable() {
  // The pool's sleep clears the awakened flag before it switches the object off, so this does not recurse.
  if (IsAwakened()) ReturnToPool();
}

}  // namespace Orvane::VFX
