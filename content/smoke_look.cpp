/*
 * Builds a smoke column as a child quad of a fire spot and later resizes it to match a fire.
 * AddSmoke wires the renderer and the health into the Smoke component; RefillSmoke works through
 * those two references, so it does nothing until they are set. All columns share one material, and
 * their separate opacities live in each renderer's property block.
 */
#include "content/smoke_look.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "content/soft_sprites.h"
#include "engine/assets/asset_store.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/fire.h"
#include "gameplay/shooting/damageable.h"
#include "gameplay/smoke.h"

namespace Content {
namespace {

constexpr Engine::Color SmokeColor{0.17f, 0.16f, 0.15f, 1};
/// Width and height of the column above a fire at its strongest level.
constexpr float FullWidth = 3.6f;
constexpr float FullHeight = 9.0f;
/// Where the column starts above the spot's base, so the flames burn through its foot.
constexpr float Foot = 0.8f;

Engine::Material& SmokeMaterial() {
  // The store is searched first, so the material is made once and later columns reuse it.
  if (auto* existing = Engine::AssetStore::Find<Engine::Material>("Smoke Column")) return *existing;
  auto& material = Engine::AssetStore::Create<Engine::Material>("Smoke Column", "Unlit");
  material.Properties().SetFloat(Engine::Material::Surface, 1);
  material.SetTexture(Engine::Material::MainTexture, &SoftSprites::SmokePlume());
  material.SetColor(Engine::Material::BaseColor, SmokeColor);
  return material;
}

// Reads the renderer's current block first, so that other properties set there survive when the
// colour is replaced.
void SetOpacity(Engine::MeshRenderer& renderer, float alpha) {
  Engine::MaterialPropertyBlock block;
  renderer.GetPropertyBlock(block);
  block.SetColor(Engine::Material::BaseColor, {SmokeColor.r, SmokeColor.g, SmokeColor.b, alpha});
  renderer.SetPropertyBlock(block);
}

}  // namespace

TheGame::Smoke& AddSmoke(Engine::SceneObject& spot, float facadeDistance) {
  Engine::SceneObject& object = spot.CreateChild("Smoke");
  // The quad is centred on its origin, so it is raised by half its height to put its lower edge at
  // Foot: 0.8 + 4.5 = 5.3.
  object.GetTransform().SetLocalPosition({0, Foot + FullHeight * 0.5f, facadeDistance});
  object.GetTransform().SetLocalScale({FullWidth, FullHeight, 1});
  auto& renderer = object.AddComponent<Engine::MeshRenderer>();
  renderer.SetMesh(Engine::BuiltinMesh::Quad);
  renderer.SetSharedMaterial(&SmokeMaterial());
  // Smoke keeps the block's colour and only changes its alpha, so the block holds the colour from the start.
  SetOpacity(renderer, 1);
  auto& health = object.AddComponent<TheGame::Shooting::Damageable>();
  auto& smoke = object.AddComponent<TheGame::Smoke>();
  smoke.DamageableRef = health;
  smoke.RendererRef = renderer;
  object.SetActive(false);
  return smoke;
}

void RefillSmoke(TheGame::Smoke& smoke, const TheGame::Fire& fire) {
  // An empty level list must stop here: it would make `last` -1, an invalid range for the clamp,
  // and later a division by zero.
  if (!smoke.DamageableRef || !smoke.RendererRef || fire.FireLevels.empty()) return;
  const auto last = static_cast<std::int32_t>(fire.FireLevels.size()) - 1;
  const auto current = static_cast<std::size_t>(std::clamp(fire.CurrentLevel(), 0, last));
  int health = 0;
  // Sums from level 0 up to and including the current one: with healths 10, 20 and 30 at level 1,
  // the smoke gets 30. Levels without a damageable add nothing.
  for (std::size_t level = 0; level <= current; ++level) {
    if (fire.FireLevels[level].Dmg) health += fire.FireLevels[level].Dmg->DefaultHealth;
  }
  TheGame::Shooting::Damageable& smokeHealth = *smoke.DamageableRef;
  // Keeps the health at 1 or more even when no level contributed any.
  smokeHealth.DefaultHealth = std::max(1, health);
  smokeHealth.SetHealth(smokeHealth.DefaultHealth);
  SetOpacity(*smoke.RendererRef, 1);

  // Size runs from above 0.4 up to 1: at level 0 of three it is 0.6, so the column is 5.4 tall.
  const float grown = 0.4f + 0.6f * static_cast<float>(current + 1) / static_cast<float>(fire.FireLevels.size());
  Engine::Transform& column = smoke.GetTransform();
  const Engine::Vector3 position = column.LocalPosition();
  column.SetLocalScale({FullWidth * grown, FullHeight * grown, 1});
  // The centre moves with the height so that the foot stays put: at 0.6 it is 0.8 + 2.7 = 3.5.
  column.SetLocalPosition({position.x, Foot + FullHeight * grown * 0.5f, position.z});
}

}  // namespace Content
