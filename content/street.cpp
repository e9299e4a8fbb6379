/*
 * Builds the street as a scaled plane with a shared asphalt material, and puts its collider on a
 * child object.
 */
#include "content/street.h"

#include "engine/assets/asset_store.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Content {

void AddStreet(Engine::Scene& scene) {
  Engine::SceneObject& street = scene.CreateObject("Street");
  street.GetTransform().SetLocalScale({240, 1, 240});
  auto& renderer = street.AddComponent<Engine::MeshRenderer>();
  renderer.SetMesh(Engine::BuiltinMesh::Plane);
  auto* asphalt = Engine::AssetStore::Find<Engine::Material>("Asphalt");
  // The material is created and coloured on the first call; later calls find it by name.
  if (!asphalt) {
    asphalt = &Engine::AssetStore::Create<Engine::Material>("Asphalt", "Lit");
    asphalt->SetColor("_BaseColor", {0.22f, 0.22f, 0.24f, 1});
  }
  renderer.SetSharedMaterial(asphalt);
  // Its layers are not the fires' nor the building's, so the jet's casts pass it by.
  auto& ground = street.CreateChild("Ground").AddComponent<Engine::BoxCollider>();
  // A box of height 1 centred at -0.5 has its top at y = 0, level with the street's origin.
  ground.GetTransform().SetLocalPosition({0, -0.5f, 0});
  ground.SetSize({1, 1, 1});
}

}  // namespace Content
