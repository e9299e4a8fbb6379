#include "content/water_effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "content/layers.h"
#include "engine/assets/asset_store.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "framework/change_renderer_sorting.h"
#include "framework/vfx/vfx_particles.h"
#include "gameplay/mass_spawner.h"

namespace Content {
namespace {

constexpr int DropSize = 32;

/// A round drop, white, opaque in a bright core and fading towards its rim: read through the bloom
/// as a glint of water rather than a glow.
Engine::Texture2D& WaterDrop() {
  if (auto* existing = Engine::AssetStore::Find<Engine::Texture2D>("Water Drop")) return *existing;
  auto& drop = Engine::AssetStore::Create<Engine::Texture2D>(DropSize, DropSize);
  drop.SetName("Water Drop");
  const float centre = (DropSize - 1) * 0.5f;
  for (int y = 0; y < DropSize; ++y) {
    for (int x = 0; x < DropSize; ++x) {
      const float distance = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre) / centre;
      const float rim = std::clamp(1.0f - distance, 0.0f, 1.0f);
      drop.SetPixel(x, y, {1, 1, 1, std::min(1.0f, 1.6f * std::sqrt(rim) * rim)});
    }
  }
  drop.Apply();
  return drop;
}

Engine::Material& WaterSprayMaterial() {
  if (auto* existing = Engine::AssetStore::Find<Engine::Material>("Water Spray")) return *existing;
  auto& material = Engine::AssetStore::Create<Engine::Material>("Water Spray", "Unlit");
  material.Properties().SetFloat(Engine::Material::Surface, 1);
  material.Properties().SetFloat(Engine::Material::Blend, 0);
  material.SetTexture(Engine::Material::MainTexture, &WaterDrop());
  return material;
}

/// The shape of one wet blotch: a disc whose rim wobbles with two waves, so that blotches laid over
/// each other do not read as circles.
struct BlotchShape {
  int Diameter;
  float Phase;
};

/// A dark, slightly blue-grey translucent blotch, wettest (most opaque) towards its middle. ARGB32,
/// the format decal canvases copy raw.
Engine::Texture2D& WetBlotch(const BlotchShape& shape) {
  const std::string name = "Wet Blotch " + std::to_string(shape.Diameter);
  if (auto* existing = Engine::AssetStore::Find<Engine::Texture2D>(name)) return *existing;
  auto& blotch = Engine::AssetStore::Create<Engine::Texture2D>(shape.Diameter, shape.Diameter,
                                                               Engine::TextureFormat::ARGB32, false, name);
  const float centre = static_cast<float>(shape.Diameter - 1) * 0.5f;
  const float radius = static_cast<float>(shape.Diameter) * 0.5f;
  for (int y = 0; y < shape.Diameter; ++y) {
    for (int x = 0; x < shape.Diameter; ++x) {
      const float dx = static_cast<float>(x) - centre;
      const float dy = static_cast<float>(y) - centre;
      const float angle = std::atan2(dy, dx);
      const float rim =
          radius * (0.82f + 0.1f * std::sin(3 * angle + shape.Phase) + 0.06f * std::sin(5 * angle - 2 * shape.Phase));
      const float inside = std::clamp((rim - std::hypot(dx, dy)) / (0.35f * radius), 0.0f, 1.0f);
      blotch.SetPixel(x, y, {0.05f, 0.08f, 0.13f, 0.32f * std::sqrt(inside)});
    }
  }
  blotch.Apply();
  return blotch;
}

/// Marks of the given blotches, the smaller ones drawn more often. Only one drop hit in
/// `hitsPerMark` leaves a mark (the others draw none), so that a wet patch builds up over seconds
/// of spraying.
Orvane::VFX::PaintDecal WetMarks(std::initializer_list<BlotchShape> shapes, float spread, float hitsPerMark) {
  Orvane::VFX::PaintDecal painter;
  painter.SpreadRadius = {spread, spread};
  float weight = 3;
  float marks = 0;
  for (const BlotchShape& shape : shapes) {
    painter.Textures.Values.push_back({.Value = &WetBlotch(shape), .Weight = weight});
    marks += weight;
    weight = std::max(1.0f, weight - 1);
  }
  painter.Textures.Values.push_back({.Value = nullptr, .Weight = marks * (hitsPerMark - 1)});
  return painter;
}

/// A one-shot water effect on a new template: particles drawn with the water material, colliding
/// with the given layers, going back to their pool once the last drop is gone.
Orvane::VFX::VFXParticles& CreateWaterEffect(const std::string& name, Engine::LayerMask collidesWith) {
  Engine::SceneObject& root = Engine::AssetStore::CreateTemplate(name);
  auto& particles = root.AddComponent<Engine::ParticleSystem>();
  Engine::ParticleMainModule& main = particles.Main();
  main.Loop = false;
  main.GravityModifier = 1;
  main.SimulationSpace = Engine::ParticleSimulationSpace::World;
  main.StopAction = Engine::ParticleStopAction::Callback;
  Engine::ParticleCollisionModule& collision = particles.Collision();
  collision.Enabled = true;
  collision.CollidesWith = collidesWith;
  collision.SendCollisionMessages = true;
  auto& renderer = root.AddComponent<Engine::ParticleSystemRenderer>();
  renderer.SetSharedMaterial(&WaterSprayMaterial());
  renderer.SetBlendMode(Engine::ParticleBlendMode::Alpha);
  auto& sorting = root.AddComponent<Orvane::ChangeRendererSorting>();
  auto& effect = root.AddComponent<Orvane::VFX::VFXParticles>();
  effect.CachedParticleSystem = particles;
  effect.CachedChangeRendererSorting = sorting;
  return effect;
}

void ShapeSpray(Engine::ParticleSystem& spray) {
  Engine::ParticleMainModule& main = spray.Main();
  // One tenth of a second of stream; a spraying jet starts a new one every tenth.
  main.Duration = 0.1f;
  main.StartLifetime = Engine::MinMaxFloat::Constant(1.5f);
  main.StartSpeed = Engine::MinMaxFloat::Between(9.6f, 10);
  main.StartSize = Engine::MinMaxFloat::Between(0.07f, 0.15f);
  main.StartColor = Engine::MinMaxColor::Between({0.78f, 0.88f, 1, 0.85f}, {0.95f, 0.98f, 1, 0.6f});
  main.MaxParticles = 16;
  spray.Emission().RateOverTime = 60;
  Engine::ParticleShapeModule& shape = spray.Shape();
  shape.Type = Engine::ParticleShapeType::Cone;
  shape.Angle = 1.2f;
  shape.Radius = 0.03f;
  spray.SizeOverLifetime().Enabled = true;
  spray.SizeOverLifetime().Size = Engine::AnimationCurve::Line(0, 0.7f, 1, 1.8f);
  spray.ColorOverLifetime().Enabled = true;
  spray.ColorOverLifetime().Color = Engine::ColorGradient{{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0.35f}}};
  spray.Collision().LifetimeLoss = 1;
}

void ShapeSplash(Engine::ParticleSystem& splash) {
  Engine::ParticleMainModule& main = splash.Main();
  main.Duration = Engine::ParticleMainModule::MinimumDuration;
  main.StartLifetime = Engine::MinMaxFloat::Between(0.35f, 0.7f);
  main.StartSpeed = Engine::MinMaxFloat::Between(3, 6.5f);
  main.StartSize = Engine::MinMaxFloat::Between(0.1f, 0.26f);
  main.StartColor = Engine::MinMaxColor::Between({0.85f, 0.92f, 1, 0.8f}, {1, 1, 1, 0.55f});
  main.MaxParticles = 24;
  splash.Emission().RateOverTime = 0;
  splash.Emission().Bursts = {{.Time = 0, .Count = 14}};
  Engine::ParticleShapeModule& shape = splash.Shape();
  shape.Type = Engine::ParticleShapeType::Cone;
  shape.Angle = 60;
  shape.Radius = 0.1f;
  splash.ColorOverLifetime().Enabled = true;
  splash.ColorOverLifetime().Color = Engine::ColorGradient{{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
  Engine::ParticleCollisionModule& collision = splash.Collision();
  collision.Bounce = 0.35f;
  collision.Dampen = 0.5f;
  collision.LifetimeLoss = 0.5f;
}

Orvane::VFX::VFXParticles* FindEffect(const std::string& name) {
  Engine::SceneObject* root = Engine::AssetStore::FindTemplate(name);
  return root != nullptr ? root->GetComponent<Orvane::VFX::VFXParticles>() : nullptr;
}

}  // namespace

Orvane::VFX::VFXParticles& WaterSprayTemplate() {
  if (auto* existing = FindEffect("Water Spray")) return *existing;
  Orvane::VFX::VFXParticles& spray =
      CreateWaterEffect("Water Spray", Engine::LayerMask::FromLayers({FireLayer, BuildingLayer}));
  ShapeSpray(*spray.CachedParticleSystem);
  spray.DecalPainter = WetMarks({{5, 0.4f}, {7, 2.1f}}, 0.12f, 4);
  return spray;
}

Orvane::VFX::VFXParticles& WaterSplashTemplate() {
  if (auto* existing = FindEffect("Water Splash")) return *existing;
  Orvane::VFX::VFXParticles& splash = CreateWaterEffect("Water Splash", Engine::LayerMask::FromLayers({BuildingLayer}));
  ShapeSplash(*splash.CachedParticleSystem);
  splash.DecalPainter = WetMarks({{9, 1.3f}, {13, 3.7f}, {18, 5.2f}}, 0.3f, 4);
  return splash;
}

void AddWaterEffects(Engine::Scene& scene) {
  auto& spawner = scene.CreateObject("Water Effects").AddComponent<TheGame::MassSpawner>();
  spawner.Preload = {{.Template = &WaterSprayTemplate(), .Count = MaxLiveSprays},
                     {.Template = &WaterSplashTemplate(), .Count = MaxLiveSplashes}};
}

}  // namespace Content
