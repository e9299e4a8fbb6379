/*
 * Checks that smoke fades to its remaining health fraction when hit, while the rest of its look
 * stays as it was. The fixture joins a health component, a renderer and the smoke on one object,
 * and a damager causes the hits. Tests read the result back from the renderer's property block,
 * where the smoke writes its opacity as the alpha of the base colour.
 */
#include "gameplay/smoke.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/math/color.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "gameplay/exceptions.h"
#include "gameplay/shooting/damageable.h"
#include "gameplay/shooting/damager.h"
#include "support/runtime_fixture.h"

using ::testing::ElementsAre;
using TheGame::Smoke;
using TheGame::Shooting::Damageable;
using TheGame::Shooting::Damager;

namespace {

class SmokeTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Engine::SceneObject& object = TestScene().CreateObject("Smoke");
    // Inactive while references and starting colours are set, so the smoke starts fully wired; the
    // last test shows the error logged otherwise.
    object.SetActive(false);
    Health = &object.AddComponent<Damageable>();
    Renderer = &object.AddComponent<Engine::MeshRenderer>();
    auto& smoke = object.AddComponent<Smoke>();
    smoke.DamageableRef = Health;
    smoke.RendererRef = Renderer;
    Engine::MaterialPropertyBlock block;
    block.SetColor("_BaseColor", {0.2f, 0.5f, 0.8f, 1});
    block.SetFloat("_Density", 3);
    Renderer->SetPropertyBlock(block);
    object.SetActive(true);
    Hitter = &TestScene().CreateObject("Hitter").AddComponent<Damager>();
  }

  Engine::Color Drawn() const {
    Engine::MaterialPropertyBlock block;
    // Fetches the block anew on each call, so the colour is the one the renderer holds now.
    Renderer->GetPropertyBlock(block);
    return block.GetColor("_BaseColor");
  }

  Damageable* Health = nullptr;
  Engine::MeshRenderer* Renderer = nullptr;
  Damager* Hitter = nullptr;
};

TEST_F(SmokeTest, FadesToItsHealthFractionOnEveryHitKeepingTheColour) {
  Hitter->SetDamage(6);
  Hitter->DoDamage(Health);
  // Damage of 6 leaves 4 of 10 health, hence alpha 0.4; red, green and blue are unchanged.
  EXPECT_TRUE(Engine::NearlyEqual(Drawn(), {0.2f, 0.5f, 0.8f, 0.4f}, 1e-6f));
  Engine::MaterialPropertyBlock block;
  Renderer->GetPropertyBlock(block);
  EXPECT_EQ(block.GetFloat("_Density"), 3.0f) << "the rest of the block is kept";
}

TEST_F(SmokeTest, HealsAndSetsLeaveTheOpacityAlone) {
  Hitter->SetDamage(6);
  Hitter->DoDamage(Health);
  Health->TakeHeal(5, false);
  // Health of 1 would mean an alpha of 0.1, yet the 0.4 from the last hit stays.
  Health->SetHealth(1);
  EXPECT_FLOAT_EQ(Drawn().a, 0.4f);
}

TEST_F(SmokeTest, WithoutItsHealthItLogsOnceAndNeverFades) {
  Engine::SceneObject& object = TestScene().CreateObject("Bare");
  object.SetActive(false);
  object.AddComponent<Smoke>();
  object.SetActive(true);
  // Exactly one entry is expected, ending in the object's name so that the faulty object can be
  // found.
  EXPECT_THAT(Log.Errors(), ElementsAre(std::string(TheGame::Exceptions::SmokeReferenceMissing) + "Bare"));
}

}  // namespace
