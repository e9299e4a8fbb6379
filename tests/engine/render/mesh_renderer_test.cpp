/*
 * Checks where a mesh renderer takes a colour or number from, and how a material holds its
 * textures. A lookup goes through the renderer's property block, then its shared material, then
 * the fallback passed by the caller. The first test adds these layers one at a time and repeats
 * the same lookups after each step.
 */
#include "engine/render/mesh_renderer.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene_object.h"
#include "support/runtime_fixture.h"

using namespace Engine;

namespace {

class MeshRendererTest : public TestSupport::RuntimeFixture {};

TEST_F(MeshRendererTest, ResolvedValuesTakeTheOverrideThenTheMaterialThenTheFallback) {
  auto& renderer = TestScene().CreateObject("Box").AddComponent<MeshRenderer>();
  // Neither a material nor a block is set yet, so the caller's own value comes back.
  EXPECT_EQ(renderer.ResolvedColor(Material::BaseColor, Color::Gray()), Color::Gray());
  EXPECT_EQ(renderer.ResolvedFloat(Material::Smoothness, 0.5f), 0.5f);

  auto& material = AssetStore::Create<Material>("Paint");
  material.SetColor(Material::BaseColor, Color::Red());
  material.SetFloat(Material::Smoothness, 0.9f);
  renderer.SetSharedMaterial(&material);
  EXPECT_EQ(renderer.ResolvedColor(Material::BaseColor, Color::Gray()), Color::Red());
  // The material exists but was never given an emission colour, so the fallback must still apply
  // property by property.
  EXPECT_EQ(renderer.ResolvedColor(Material::EmissionColor, Color::Black()), Color::Black());
  EXPECT_EQ(renderer.ResolvedFloat(Material::Smoothness, 0.5f), 0.9f);

  MaterialPropertyBlock block;
  block.SetColor(Material::BaseColor, Color::Blue());
  block.SetFloat(Material::Smoothness, 0.1f);
  renderer.SetPropertyBlock(block);
  EXPECT_EQ(renderer.ResolvedColor(Material::BaseColor, Color::Gray()), Color::Blue());
  EXPECT_EQ(renderer.ResolvedFloat(Material::Smoothness, 0.5f), 0.1f);
  EXPECT_EQ(material.GetColor(Material::BaseColor), Color::Red()) << "the shared material is untouched";
}

TEST_F(MeshRendererTest, MaterialTexturesAreKeptByNameAndReadNullOnceDestroyed) {
  auto& material = AssetStore::Create<Material>("Brick");
  auto& first = AssetStore::Create<Texture2D>(2, 2);
  auto& second = AssetStore::Create<Texture2D>(2, 2);
  EXPECT_EQ(material.GetTexture(Material::MainTexture), nullptr);
  material.SetTexture(Material::MainTexture, &first);
  // A second name keeps a reference to this texture after the main one is cleared below, which the
  // last check needs.
  material.SetTexture("_Detail", &second);
  EXPECT_EQ(material.GetTexture(Material::MainTexture), &first);
  material.SetTexture(Material::MainTexture, &second);
  EXPECT_EQ(material.GetTexture(Material::MainTexture), &second);
  material.SetTexture(Material::MainTexture, nullptr);
  EXPECT_EQ(material.GetTexture(Material::MainTexture), nullptr);
  // The material still holds the texture under "_Detail" at this point, and the lookup must then
  // give null instead of a pointer to a destroyed object.
  Object::DestroyImmediately(&second);
  EXPECT_EQ(material.GetTexture("_Detail"), nullptr);
}

}  // namespace
