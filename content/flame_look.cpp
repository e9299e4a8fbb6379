/*
 * Builds one fire level's flames from four looping particle layers. AddFlames fetches the
 * materials and makes a "Flames" child; for each layer, AddLayer sets up the emitter with what the
 * layers have in common, and a Shape function then sets speeds, sizes, rates and colours from the
 * FlameShape. Width drives emission rate and base radius, while Height drives the speed of the
 * flames and embers and where the upper layers start. Last, a FlameLayers component ties the other
 * layers to the core, the one system the caller receives.
 */
#include "content/flame_look.h"

#include <string>

#include "content/flame_layers.h"
#include "content/soft_sprites.h"
#include "engine/assets/asset_store.h"
#include "engine/math/quaternion.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Content {
namespace {

/// Transparent draws go by order first: smoke behind the tongues that burn through it.
constexpr int SmokeOrder = 1;
constexpr int TongueOrder = 2;

// Finds the material by name and creates it on the first request, so fire levels share it. The
// texture counts just on that first call: a different texture needs a different name, which is why
// glow and smoke have separate names though both use the round spot.
Engine::Material& ParticleMaterial(const std::string& name, Engine::Texture2D& texture) {
  if (auto* existing = Engine::AssetStore::Find<Engine::Material>(name)) return *existing;
  auto& material = Engine::AssetStore::Create<Engine::Material>(name, "Unlit");
  material.Properties().SetFloat(Engine::Material::Surface, 1);
  material.SetTexture(Engine::Material::MainTexture, &texture);
  return material;
}

/// One particle layer on its own child of `parent`, emitting upwards from `height` above it.
Engine::ParticleSystem& AddLayer(Engine::SceneObject& parent, const std::string& name, float height,
                                 Engine::Material& material, Engine::ParticleBlendMode blend, int order) {
  Engine::SceneObject& emitter = parent.CreateChild(name);
  // The cone emits along its object's forward axis: turn it to point up.
  emitter.GetTransform().SetLocalPosition({0, height, 0});
  emitter.GetTransform().SetLocalRotation(Engine::Euler({-90, 0, 0}));
  auto& system = emitter.AddComponent<Engine::ParticleSystem>();
  // Looping keeps the layer emitting until it is stopped; the duration is merely the length of one
  // cycle.
  system.Main().Loop = true;
  system.Main().Duration = 1;
  // Particles already in the air keep their own path if the fire's object moves.
  system.Main().SimulationSpace = Engine::ParticleSimulationSpace::World;
  system.Shape().Type = Engine::ParticleShapeType::Cone;
  // Switched on here because the Shape functions assign just the curve and gradient, which have no
  // effect while their module is off.
  system.SizeOverLifetime().Enabled = true;
  system.ColorOverLifetime().Enabled = true;
  auto& renderer = emitter.AddComponent<Engine::ParticleSystemRenderer>();
  renderer.SetSharedMaterial(&material);
  renderer.SetBlendMode(blend);
  renderer.SetSortingOrder(order);
  return system;
}

/// The hot heart of the fire: short-lived, near white at the base, burning out to orange.
void ShapeCore(Engine::ParticleSystem& core, FlameShape shape) {
  Engine::ParticleMainModule& main = core.Main();
  main.StartLifetime = Engine::MinMaxFloat::Between(0.3f, 0.55f);
  // Height acts through speed, not lifetime, so a taller fire also moves faster. Leaving gravity
  // aside, the fastest, longest-lived particle rises 1.1 x 0.55, about 0.6 of Height, which keeps
  // the core inside the tongues.
  main.StartSpeed = Engine::MinMaxFloat::Between(0.7f * shape.Height, 1.1f * shape.Height);
  main.StartSize = Engine::MinMaxFloat::Between(0.3f * shape.Width, 0.5f * shape.Width);
  main.StartColor = Engine::MinMaxColor::Between({1, 0.9f, 0.6f, 0.7f}, {1, 0.75f, 0.35f, 0.55f});
  main.GravityModifier = -0.1f;
  main.MaxParticles = 60;
  core.Emission().RateOverTime = 20 + 15 * shape.Width;
  core.Shape().Angle = 8;
  core.Shape().Radius = 0.28f * shape.Width;
  // From full size at birth to 45 percent at death.
  core.SizeOverLifetime().Size = Engine::AnimationCurve::Line(0, 1, 1, 0.45f);
  core.ColorOverLifetime().Color =
      Engine::ColorGradient{{0, {1, 0.92f, 0.6f, 0.75f}}, {0.4f, {1, 0.62f, 0.2f, 0.45f}}, {1, {1, 0.3f, 0.05f, 0}}};
}

/// The body of the flames: alpha-blended, so they keep their orange and red over a pale sky.
void ShapeTongues(Engine::ParticleSystem& tongues, FlameShape shape) {
  Engine::ParticleMainModule& main = tongues.Main();
  main.StartLifetime = Engine::MinMaxFloat::Between(0.45f, 0.85f);
  // Sets the flames' visible height: at most 1.2 x 0.85 = 1.02 times Height before the slight lift
  // from negative gravity. Change speed and lifetime together to keep FlameShape's Height true.
  main.StartSpeed = Engine::MinMaxFloat::Between(0.8f * shape.Height, 1.2f * shape.Height);
  main.StartSize = Engine::MinMaxFloat::Between(0.6f * shape.Width, 0.95f * shape.Width);
  main.StartColor = Engine::MinMaxColor::Between({1, 1, 1, 1}, {1, 0.85f, 0.8f, 0.9f});
  main.GravityModifier = -0.15f;
  // Must cover rate times lifetime. At Width 2.4 the rate is 100 a second, and with lifetimes up
  // to 0.85 seconds about 85 are alive. Beyond a Width of about 2.6 the cap could start to thin
  // the flames.
  main.MaxParticles = 90;
  tongues.Emission().RateOverTime = 28 + 30 * shape.Width;
  tongues.Shape().Angle = 10;
  tongues.Shape().Radius = 0.4f * shape.Width;
  tongues.SizeOverLifetime().Size = Engine::AnimationCurve::Line(0, 1, 1, 0.35f);
  // Stays nearly opaque through the orange and fades mainly in the last third. The zero alpha at
  // the end keeps tongues from vanishing abruptly.
  tongues.ColorOverLifetime().Color = Engine::ColorGradient{{0, {1, 0.78f, 0.3f, 0.95f}},
                                                            {0.3f, {1, 0.47f, 0.08f, 0.92f}},
                                                            {0.65f, {0.82f, 0.16f, 0.03f, 0.75f}},
                                                            {1, {0.3f, 0.04f, 0.02f, 0}}};
}

/// Sparks carried up and out by the heat, long after the flames end.
void ShapeEmbers(Engine::ParticleSystem& embers, FlameShape shape) {
  Engine::ParticleMainModule& main = embers.Main();
  main.StartLifetime = Engine::MinMaxFloat::Between(0.9f, 1.8f);
  main.StartSpeed = Engine::MinMaxFloat::Between(0.6f * shape.Height, 1.1f * shape.Height);
  // Not scaled by Width: a bigger fire throws more sparks, not bigger ones.
  main.StartSize = Engine::MinMaxFloat::Between(0.05f, 0.12f);
  main.StartColor = Engine::MinMaxColor::Between({1, 0.9f, 0.55f, 1}, {1, 0.6f, 0.2f, 1});
  main.GravityModifier = -0.05f;
  main.MaxParticles = 40;
  embers.Emission().RateOverTime = 5 + 6 * shape.Width;
  // Much wider than the core's 8 degrees and the tongues' 10, so the sparks fan out beyond the
  // flames.
  embers.Shape().Angle = 28;
  embers.Shape().Radius = 0.35f * shape.Width;
  embers.SizeOverLifetime().Size = Engine::AnimationCurve::Line(0, 1, 1, 0.3f);
  embers.ColorOverLifetime().Color =
      Engine::ColorGradient{{0, {1, 0.85f, 0.5f, 1}}, {0.6f, {1, 0.4f, 0.08f, 0.8f}}, {1, {0.6f, 0.1f, 0.02f, 0}}};
}

/// Dark puffs rolling off the flame tips, swelling and greying as they rise.
void ShapeSmokePuffs(Engine::ParticleSystem& puffs, FlameShape shape) {
  Engine::ParticleMainModule& main = puffs.Main();
  main.StartLifetime = Engine::MinMaxFloat::Between(2.2f, 3.2f);
  // Independent of Height, so smoke drifts at the same pace over a small fire and a large one.
  main.StartSpeed = Engine::MinMaxFloat::Between(0.7f, 1.2f);
  main.StartSize = Engine::MinMaxFloat::Between(0.7f * shape.Width, 1.1f * shape.Width);
  main.StartColor = Engine::MinMaxColor::Between({1, 1, 1, 1}, {0.85f, 0.85f, 0.85f, 1});
  main.GravityModifier = -0.02f;
  main.MaxParticles = 30;
  puffs.Emission().RateOverTime = 3 + 3 * shape.Width;
  puffs.Shape().Angle = 14;
  puffs.Shape().Radius = 0.3f * shape.Width;
  // Grows from 0.7 to 2.2 times the start size, about threefold. At Width 2.4 the largest puff
  // starts at 2.64 and ends near 5.8 units across.
  puffs.SizeOverLifetime().Size = Engine::AnimationCurve::Line(0, 0.7f, 1, 2.2f);
  // Starts at zero alpha and reaches its densest at 15 percent of its life, so puffs emerge softly
  // from the flames instead of popping up.
  puffs.ColorOverLifetime().Color = Engine::ColorGradient{
      {0, {0.1f, 0.08f, 0.07f, 0}}, {0.15f, {0.12f, 0.1f, 0.09f, 0.6f}}, {1, {0.3f, 0.3f, 0.3f, 0}}};
}

}  // namespace

Engine::ParticleSystem& AddFlames(Engine::SceneObject& level, float baseHeight, FlameShape shape) {
  using Engine::ParticleBlendMode;
  Engine::Material& glow = ParticleMaterial("Flame Glow", SoftSprites::RoundSpot());
  Engine::Material& tongue = ParticleMaterial("Flame Tongue", SoftSprites::FlameTongue());
  Engine::Material& smoke = ParticleMaterial("Smoke Puff", SoftSprites::RoundSpot());

  Engine::SceneObject& flames = level.CreateChild("Flames");
  // Undoes the level's own lift. A fire spot's level sits at the centre of its hit box, 0.8 up for
  // a box of 1.6, and this brings the flames back down to the spot's base.
  flames.GetTransform().SetLocalPosition({0, -baseHeight, 0});
  Engine::ParticleSystem& core = AddLayer(flames, "Core", 0, glow, ParticleBlendMode::Additive, TongueOrder);
  ShapeCore(core, shape);
  Engine::ParticleSystem& tongues = AddLayer(flames, "Tongues", 0, tongue, ParticleBlendMode::Alpha, TongueOrder);
  ShapeTongues(tongues, shape);
  Engine::ParticleSystem& embers =
      AddLayer(flames, "Embers", 0.3f * shape.Height, glow, ParticleBlendMode::Additive, TongueOrder);
  ShapeEmbers(embers, shape);
  // Begins three quarters of the way up: at Height 4.4 the puffs start at 3.3, near the flame
  // tips.
  Engine::ParticleSystem& puffs =
      AddLayer(flames, "Smoke Puffs", 0.75f * shape.Height, smoke, ParticleBlendMode::Alpha, SmokeOrder);
  ShapeSmokePuffs(puffs, shape);

  // The caller plays and stops just the core, so a new layer must also be listed in Layers, or
  // nothing here would make it follow.
  auto& layers = flames.AddComponent<FlameLayers>();
  layers.Lead = core;
  layers.Layers = {tongues, embers, puffs};
  return core;
}

}  // namespace Content
