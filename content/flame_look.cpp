#include "content/flame_look.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/asset_store.h"
#include "engine/math/quaternion.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/material.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Content {
namespace {

constexpr int PuffSize = 32;

/// A soft round spot, white, its alpha falling off from the centre: one flame tongue.
Engine::Texture2D& FlamePuff() {
  if (auto* existing = Engine::AssetStore::Find<Engine::Texture2D>("Flame Puff")) return *existing;
  auto& puff = Engine::AssetStore::Create<Engine::Texture2D>(PuffSize, PuffSize);
  puff.SetName("Flame Puff");
  const float centre = (PuffSize - 1) * 0.5f;
  for (int y = 0; y < PuffSize; ++y) {
    for (int x = 0; x < PuffSize; ++x) {
      const float distance = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre) / centre;
      const float alpha = std::pow(std::clamp(1.0f - distance, 0.0f, 1.0f), 1.5f);
      puff.SetPixel(x, y, {1, 1, 1, alpha});
    }
  }
  puff.Apply();
  return puff;
}

Engine::Material& FlameMaterial() {
  if (auto* existing = Engine::AssetStore::Find<Engine::Material>("Flame")) return *existing;
  auto& material = Engine::AssetStore::Create<Engine::Material>("Flame", "Unlit");
  material.Properties().SetFloat(Engine::Material::Surface, 1);
  material.Properties().SetFloat(Engine::Material::Blend, 1);
  material.SetTexture(Engine::Material::MainTexture, &FlamePuff());
  return material;
}

void ShapeFlames(Engine::ParticleSystem& flames, float size) {
  Engine::ParticleMainModule& main = flames.Main();
  main.Loop = true;
  main.Duration = 1;
  main.StartLifetime = Engine::MinMaxFloat::Between(0.45f, 0.8f);
  main.StartSpeed = Engine::MinMaxFloat::Between(1.6f * size, 2.6f * size);
  main.StartSize = Engine::MinMaxFloat::Between(0.8f * size, 1.25f * size);
  main.StartColor = Engine::MinMaxColor::Between({1, 0.85f, 0.45f, 1}, {1, 0.6f, 0.2f, 1});
  main.GravityModifier = -0.05f;
  main.SimulationSpace = Engine::ParticleSimulationSpace::World;
  main.MaxParticles = 160;
  flames.Emission().RateOverTime = 40 * size;
  Engine::ParticleShapeModule& shape = flames.Shape();
  shape.Type = Engine::ParticleShapeType::Cone;
  shape.Angle = 12;
  shape.Radius = 0.3f * size;
  flames.SizeOverLifetime().Enabled = true;
  flames.SizeOverLifetime().Size = Engine::AnimationCurve::Line(0, 1, 1, 0.35f);
  flames.ColorOverLifetime().Enabled = true;
  flames.ColorOverLifetime().Color =
      Engine::ColorGradient{{0, {1, 0.9f, 0.6f, 0.9f}}, {0.45f, {1, 0.45f, 0.1f, 0.7f}}, {1, {0.5f, 0.08f, 0.02f, 0}}};
}

}  // namespace

Engine::ParticleSystem& AddFlames(Engine::SceneObject& level, float size) {
  Engine::SceneObject& emitter = level.CreateChild("Flames");
  // The cone emits along its object's forward axis: turn it to point up, from the level's base.
  emitter.GetTransform().SetLocalPosition({0, -size * 0.5f, 0});
  emitter.GetTransform().SetLocalRotation(Engine::Euler({-90, 0, 0}));
  auto& flames = emitter.AddComponent<Engine::ParticleSystem>();
  ShapeFlames(flames, size);
  auto& renderer = emitter.AddComponent<Engine::ParticleSystemRenderer>();
  renderer.SetSharedMaterial(&FlameMaterial());
  renderer.SetBlendMode(Engine::ParticleBlendMode::Additive);
  return flames;
}

}  // namespace Content
