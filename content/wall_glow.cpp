/*
 * Draws a fire's light as a flickering quad whose size and brightness are recomputed every late
 * frame from the fire's level. All glows share one material, found by name after its first
 * creation, and each sets its own colour through a property block. Changing the material's colour
 * per glow instead would change every glow at once.
 */
#include "content/wall_glow.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "content/soft_sprites.h"
#include "engine/assets/asset_store.h"
#include "engine/render/material.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace Content {
namespace {

constexpr Engine::Color FireLight{1, 0.42f, 0.12f, 1};

Engine::Material& GlowMaterial() {
  if (auto* existing = Engine::AssetStore::Find<Engine::Material>("Wall Glow")) return *existing;
  auto& material = Engine::AssetStore::Create<Engine::Material>("Wall Glow", "Unlit");
  material.Properties().SetFloat(Engine::Material::Surface, 1);
  material.Properties().SetFloat(Engine::Material::Blend, 1);
  material.SetTexture(Engine::Material::MainTexture, &SoftSprites::RoundSpot());
  material.SetColor(Engine::Material::BaseColor, FireLight);
  return material;
}

/// A restless factor around 1: two unrelated waves, shifted per glow so neighbours do not pulse together.
float Flicker(float seconds, float phase) {
  // The result stays between 0.68 and 1.02, so the glow never goes dark.
  return 0.85f + 0.1f * std::sin(seconds * 13.0f + phase) + 0.07f * std::sin(seconds * 29.0f + phase * 2.3f);
}

// Compares exact bits rather than values: 0 and -0 count as different, while a NaN equals an
// identical NaN and so is not written again each frame.
bool SameBits(Engine::Vector3 a, Engine::Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

float WallGlow::Strength() const {
  // Without a fire or any levels the glow shows at full strength, which also keeps the division
  // below away from zero.
  if (!FireRef || FireRef->FireLevels.empty()) return 1;
  const float levels = static_cast<float>(FireRef->FireLevels.size());
  // With four levels, level 0 gives 0.25 and level 3 gives 1. A negative level counts as 0, so the
  // strength never drops to nothing.
  return (static_cast<float>(std::max(0, FireRef->CurrentLevel())) + 1) / levels;
}

void WallGlow::onLateFrame() {
  if (!RendererRef) return;
  const float strength = Strength();
  // A tenth of the size is always kept: a strength of 0.25 gives 0.325 of the full size.
  const float grown = 0.1f + 0.9f * strength;
  Engine::Transform& transform = GetTransform();
  const Engine::Vector3 position = transform.LocalPosition();
  // Set only when the fire's level changed them: an untouched transform keeps its world values.
  const Engine::Vector3 scale{FullSize.x * grown, FullSize.y * grown, 1};
  if (!SameBits(transform.LocalScale(), scale)) transform.SetLocalScale(scale);
  // The height follows the size so that the glow grows upwards: at a full height of 6 the centre
  // sits at 2.7.
  const Engine::Vector3 place{position.x, FullSize.y * grown * 0.45f, position.z};
  if (!SameBits(position, place)) transform.SetLocalPosition(place);
  // The world position gives each glow its own phase without storing one.
  const float phase = transform.Position().x * 1.7f + transform.Position().y * 0.9f;
  const float brightness = (0.7f + 0.5f * strength) * Flicker(Engine::Time::Seconds(), phase);
  _propertyBlock.SetColor(Engine::Material::BaseColor,
                          {FireLight.r * brightness, FireLight.g * brightness, FireLight.b * brightness, 1});
  RendererRef->SetPropertyBlock(_propertyBlock);
}

WallGlow& AddWallGlow(Engine::SceneObject& spot, TheGame::Fire& fire, float facadeDistance) {
  Engine::SceneObject& object = spot.CreateChild("Wall Glow");
  // Only the x and z set here last, since each late frame works out y again from the glow's size.
  object.GetTransform().SetLocalPosition({0, 0, facadeDistance});
  auto& renderer = object.AddComponent<Engine::MeshRenderer>();
  renderer.SetMesh(Engine::BuiltinMesh::Quad);
  renderer.SetSharedMaterial(&GlowMaterial());
  auto& glow = object.AddComponent<WallGlow>();
  glow.FireRef = fire;
  glow.RendererRef = renderer;
  object.SetActive(false);
  return glow;
}

}  // namespace Content
