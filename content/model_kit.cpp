/*
 * Makes coloured built-in shapes as child objects, with their materials kept in the asset store so
 * that many shapes can use the same one.
 */
#include "content/model_kit.h"

#include "engine/assets/asset_store.h"
#include "engine/math/quaternion.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Content::ModelKit {

// The name alone is the key: a later call with the same name but another colour, smoothness or
// emission gets the first material unchanged. A different look needs a different name.
Engine::Material& SharedMaterial(const std::string& name, Engine::Color color, float smoothness,
                                 Engine::Color emission) {
  if (auto* existing = Engine::AssetStore::Find<Engine::Material>(name)) return *existing;
  auto& material = Engine::AssetStore::Create<Engine::Material>(name, "Lit");
  material.SetColor(Engine::Material::BaseColor, color);
  material.SetFloat(Engine::Material::Smoothness, smoothness);
  if (emission != Engine::Color::Black()) material.SetColor(Engine::Material::EmissionColor, emission);
  return material;
}

// Centre, rotation and size are all local to the parent. The material is shared, so changing it
// afterwards shows on every shape that uses it.
Engine::SceneObject& AddShape(Engine::SceneObject& parent, const std::string& name, Engine::BuiltinMesh mesh,
                              Engine::Vector3 centre, Engine::Vector3 size, Engine::Vector3 euler,
                              Engine::Material& material) {
  Engine::SceneObject& part = parent.CreateChild(name);
  part.GetTransform().SetLocalPosition(centre);
  part.GetTransform().SetLocalRotation(Engine::Euler(euler));
  part.GetTransform().SetLocalScale(size);
  auto& renderer = part.AddComponent<Engine::MeshRenderer>();
  renderer.SetMesh(mesh);
  renderer.SetSharedMaterial(&material);
  return part;
}

}  // namespace Content::ModelKit
