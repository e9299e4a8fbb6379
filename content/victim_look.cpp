/*
 * Gives a victim's skeleton its visible body and its choice of colours. Meshes are hung on the
 * limbs and their renderers sorted into groups such as skin or shirt; each look then pairs those
 * renderers with its colours. Activating a look's object writes the colours as overrides on the
 * renderers, so all of them can share one white material. The meshes must therefore be added
 * before the looks.
 */
#include "content/victim_look.h"

#include <string>

#include "engine/assets/asset_store.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/scene/transform.h"

namespace Content {
namespace {

using Renderers = std::vector<Engine::Ref<Engine::MeshRenderer>>;

Engine::MeshRenderer& AddMesh(const Engine::Ref<Engine::SceneObject>& limb, const char* name, Engine::BuiltinMesh mesh,
                              Engine::Vector3 position, Engine::Vector3 scale) {
  Engine::SceneObject& part = limb->CreateChild(name);
  // Takes the layer the limb has now, so the skeleton's layers should be set before its meshes are
  // added.
  part.SetLayer(limb->Layer());
  part.GetTransform().SetLocalPosition(position);
  // The scale sits on this child and not on the limb, so it stretches the mesh without distorting
  // the joint or whatever else hangs from the limb.
  part.GetTransform().SetLocalScale(scale);
  auto& renderer = part.AddComponent<Engine::MeshRenderer>();
  renderer.SetMesh(mesh);
  renderer.SetSharedMaterial(&PersonMaterial());
  return renderer;
}

void AddArmMeshes(const Engine::Ref<Engine::SceneObject>& arm, VictimRenderers& renderers) {
  using Engine::BuiltinMesh;
  renderers.Shirt.emplace_back(AddMesh(arm, "Sleeve", BuiltinMesh::Capsule, {0, -0.3f, 0}, {0.24f, 0.62f, 0.24f}));
  renderers.Skin.emplace_back(AddMesh(arm, "Hand", BuiltinMesh::Sphere, {0, -0.66f, 0}, {0.1f, 0.11f, 0.1f}));
}

void AddLegMeshes(const Engine::Ref<Engine::SceneObject>& leg, VictimRenderers& renderers) {
  using Engine::BuiltinMesh;
  renderers.Trousers.emplace_back(
      AddMesh(leg, "Trouser Leg", BuiltinMesh::Capsule, {0, -0.41f, 0}, {0.3f, 0.82f, 0.3f}));
  // The figure faces -z, so the shift of -0.04 pushes the toes out in front of the leg.
  renderers.Shoes.emplace_back(AddMesh(leg, "Shoe", BuiltinMesh::Cube, {0, -0.83f, -0.04f}, {0.12f, 0.07f, 0.22f}));
}

/// The clothes, hair and skin colours of one look.
struct LookColours {
  Engine::Color Shirt;
  Engine::Color Trousers;
  Engine::Color Hair;
  Engine::Color Skin;
};

// The same in every look, so it is not part of `LookColours`.
constexpr Engine::Color Shoes{0.12f, 0.1f, 0.09f, 1};

// Each row lists shirt, trousers, hair and skin, in the order of the fields. The number of rows
// decides how many look objects are made.
const LookColours Looks[] = {
    {{0.85f, 0.15f, 0.12f, 1}, {0.15f, 0.18f, 0.32f, 1}, {0.1f, 0.07f, 0.05f, 1}, {0.93f, 0.76f, 0.62f, 1}},
    {{0.98f, 0.82f, 0.15f, 1}, {0.2f, 0.2f, 0.22f, 1}, {0.45f, 0.28f, 0.12f, 1}, {0.62f, 0.43f, 0.3f, 1}},
    {{0.2f, 0.45f, 0.9f, 1}, {0.55f, 0.5f, 0.38f, 1}, {0.88f, 0.75f, 0.42f, 1}, {0.96f, 0.82f, 0.7f, 1}},
    {{0.25f, 0.7f, 0.3f, 1}, {0.1f, 0.1f, 0.12f, 1}, {0.05f, 0.04f, 0.04f, 1}, {0.42f, 0.28f, 0.2f, 1}},
    {{0.95f, 0.95f, 0.92f, 1}, {0.3f, 0.36f, 0.5f, 1}, {0.6f, 0.6f, 0.6f, 1}, {0.85f, 0.68f, 0.55f, 1}},
    {{0.95f, 0.5f, 0.1f, 1}, {0.35f, 0.25f, 0.18f, 1}, {0.65f, 0.22f, 0.08f, 1}, {0.95f, 0.8f, 0.68f, 1}},
};

void AddPaints(PersonLook& look, const Renderers& renderers, Engine::Color color) {
  for (const auto& renderer : renderers) look.Paints.push_back({renderer, color});
}

}  // namespace

void PersonLook::onEnable() {
  for (const Paint& paint : Paints) {
    // Skips a renderer that no longer exists, so the rest of the figure is still painted.
    if (!paint.Renderer) continue;
    Engine::MaterialPropertyBlock block;
    // Reads the current overrides first, so that only the base colour changes and other overrides
    // on the renderer survive. Nothing is undone when a look is disabled: the colours stay until
    // another look is enabled, and the last one enabled wins.
    paint.Renderer->GetPropertyBlock(block);
    block.SetColor(Engine::Material::BaseColor, paint.Color);
    paint.Renderer->SetPropertyBlock(block);
  }
}

Engine::Material& PersonMaterial() {
  constexpr const char* Name = "Person";
  if (auto* existing = Engine::AssetStore::Find<Engine::Material>(Name)) return *existing;
  auto& material = Engine::AssetStore::Create<Engine::Material>(Name, "Lit");
  // White is what a renderer shows until a look overrides its base colour.
  material.SetColor(Engine::Material::BaseColor, {1, 1, 1, 1});
  material.SetFloat(Engine::Material::Smoothness, 0.2f);
  return material;
}

VictimRenderers AddVictimMeshes(const VictimSkeleton& skeleton) {
  using Engine::BuiltinMesh;
  VictimRenderers renderers;
  renderers.Trousers.emplace_back(AddMesh(skeleton.Pelvis, "Hips", BuiltinMesh::Cube, {0, 0, 0}, {0.34f, 0.2f, 0.21f}));
  renderers.Shirt.emplace_back(
      AddMesh(skeleton.Torso, "Chest", BuiltinMesh::Cube, {0, 0.25f, 0}, {0.38f, 0.5f, 0.22f}));
  renderers.Skin.emplace_back(AddMesh(skeleton.Head, "Face", BuiltinMesh::Sphere, {0, 0.12f, 0}, {0.2f, 0.24f, 0.22f}));
  // Wider than the face, but 0.06 higher and 0.02 further back, so it caps the head and leaves the
  // face clear.
  renderers.Hair.emplace_back(
      AddMesh(skeleton.Head, "Hair", BuiltinMesh::Sphere, {0, 0.18f, 0.02f}, {0.215f, 0.17f, 0.23f}));
  AddArmMeshes(skeleton.LeftArm, renderers);
  AddArmMeshes(skeleton.RightArm, renderers);
  AddLegMeshes(skeleton.LeftLeg, renderers);
  AddLegMeshes(skeleton.RightLeg, renderers);
  return renderers;
}

std::vector<Engine::Ref<Engine::SceneObject>> AddVictimLooks(Engine::SceneObject& root,
                                                             const VictimRenderers& renderers) {
  std::vector<Engine::Ref<Engine::SceneObject>> looks;
  for (std::size_t index = 0; index < std::size(Looks); ++index) {
    Engine::SceneObject& lookObject = root.CreateChild("Look " + std::to_string(index + 1));
    // Switched off before the component is added: on an active object the enable would run while
    // `Paints` is still empty and colour nothing. It then runs when the look is first shown.
    lookObject.SetActive(false);
    auto& look = lookObject.AddComponent<PersonLook>();
    AddPaints(look, renderers.Shirt, Looks[index].Shirt);
    AddPaints(look, renderers.Trousers, Looks[index].Trousers);
    AddPaints(look, renderers.Hair, Looks[index].Hair);
    AddPaints(look, renderers.Skin, Looks[index].Skin);
    AddPaints(look, renderers.Shoes, Shoes);
    // The order follows the table, so index 0 is "Look 1".
    looks.emplace_back(lookObject);
  }
  return looks;
}

}  // namespace Content
