#include "content/tower_look.h"

#include <string>

#include "content/tower_template.h"
#include "engine/assets/asset_store.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Content {
namespace {

/// How deep the tower reaches back from its facade, and how thick its slabs and walls are.
constexpr float Depth = 8.0f;
constexpr float Slab = 0.35f;
constexpr float Wall = 0.3f;

Engine::Material& SharedMaterial(const std::string& name, Engine::Color color) {
  if (auto* existing = Engine::AssetStore::Find<Engine::Material>(name)) return *existing;
  auto& material = Engine::AssetStore::Create<Engine::Material>(name, "Lit");
  material.SetColor("_BaseColor", color);
  return material;
}

void AddBox(Engine::SceneObject& parent, const std::string& name, Engine::Vector3 centre, Engine::Vector3 size,
            Engine::Material& material) {
  Engine::SceneObject& box = parent.CreateChild(name);
  box.GetTransform().SetLocalPosition(centre);
  box.GetTransform().SetLocalScale(size);
  auto& renderer = box.AddComponent<Engine::MeshRenderer>();
  renderer.SetMesh(Engine::BuiltinMesh::Cube);
  renderer.SetSharedMaterial(&material);
}

void AddFloorLook(Engine::SceneObject& floorObject, const TowerPlan& plan) {
  Engine::Material& concrete = SharedMaterial("Concrete", {0.5f, 0.48f, 0.46f, 1});
  Engine::Material& windows = SharedMaterial("Dark Windows", {0.08f, 0.1f, 0.13f, 1});
  const float height = plan.FloorHeight;
  const float halfWidth = plan.Width * 0.5f;
  AddBox(floorObject, "Slab", {0, Slab * 0.5f - 0.15f, Depth * 0.5f}, {plan.Width + 1.0f, Slab, Depth}, concrete);
  AddBox(floorObject, "Back Wall", {0, height * 0.5f, Depth}, {plan.Width, height, Wall}, windows);
  for (const float side : {-1.0f, 1.0f}) {
    const Engine::Vector3 centre{side * (halfWidth + Wall * 0.5f), height * 0.5f, Depth * 0.5f};
    AddBox(floorObject, side < 0 ? "Left Wall" : "Right Wall", centre, {Wall, height, Depth}, concrete);
  }
  AddBox(floorObject, "Lintel", {0, height - 0.4f, 0.2f}, {plan.Width + 1.0f, 0.8f, 0.4f}, concrete);
}

}  // namespace

void AddTowerLook(Engine::SceneObject& buildingObject, const TowerPlan& plan) {
  for (Engine::Transform* child : buildingObject.GetTransform().Children()) {
    AddFloorLook(child->GetSceneObject(), plan);
  }
  const float roofHeight = plan.FloorHeight * static_cast<float>(plan.FloorCount);
  AddBox(buildingObject, "Roof", {0, roofHeight, Depth * 0.5f}, {plan.Width + 1.0f, 0.5f, Depth},
         SharedMaterial("Concrete", {0.5f, 0.48f, 0.46f, 1}));
}

}  // namespace Content
