// The fire spot's look follows its fire: glow and smoke while it burns, smoke thinning as it is
// put out, every particle layer of a level on only with its level, and the rooms of a floor lit by
// the fires in front of them.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/fire_spot_template.h"
#include "content/flame_layers.h"
#include "content/room_glow.h"
#include "content/tower_template.h"
#include "content/wall_glow.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "gameplay/building.h"
#include "gameplay/building_floor.h"
#include "gameplay/fire.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/placeable.h"
#include "gameplay/shooting/damageable.h"
#include "gameplay/shooting/damager.h"
#include "gameplay/smoke.h"
#include "support/runtime_fixture.h"

using TheGame::Fire;
using TheGame::Placeable;
using TheGame::Smoke;
using TheGame::Shooting::Damageable;
using TheGame::Shooting::Damager;

namespace {

/// A spot from the game's fire spot template in the test scene, and a damager to hit it with.
class FireLookTest : public TestSupport::RuntimeFixture {
 public:
  // The glow and the smoke start inactive, so their lookups pass true to reach inactive children
  // as well. The base SetUp goes first because the test scene has to exist before the spot and the
  // hose are put into it.
  void SetUp() override {
    RuntimeFixture::SetUp();
    Spot = &Engine::Instantiate(Content::CreateFireSpotTemplate());
    Flames = Spot->GetSceneObject().GetComponent<Fire>();
    Glow = Spot->GetSceneObject().GetComponentInChildren<Content::WallGlow>(true);
    SmokeColumn = Spot->GetSceneObject().GetComponentInChildren<Smoke>(true);
    Hose = &TestScene().CreateObject("Hose").AddComponent<Damager>();
    Hose->SetDamage(2);
  }

  bool GlowOn() const { return Glow->GetSceneObject().ActiveInHierarchy(); }
  bool SmokeOn() const { return SmokeColumn->GetSceneObject().ActiveInHierarchy(); }
  float SmokeOpacity() const { return SmokeColumn->RendererRef->EffectiveColor(Engine::Material::BaseColor).a; }
  // One hit takes 2 health, the damage set in SetUp, off the level that is current at the time of
  // the call. The level is looked up again on each hit, so a loop of hits carries on into the
  // weaker level once a stronger one has dropped.
  void Hit() { Hose->DoDamage(Flames->FireLevels[static_cast<std::size_t>(Flames->CurrentLevel())].Dmg); }

  /// Whether each level has any particle layer playing, weakest first.
  std::vector<bool> LevelsPlaying() const {
    std::vector<bool> playing;
    for (const Fire::FireInfo& level : Flames->FireLevels) {
      bool any = false;
      // Inactive children are included, so the layers of a level that is switched off are asked
      // too and have to report that they are not playing.
      for (auto* system : level.Col->GetSceneObject().GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        any = any || system->IsPlaying();
      }
      playing.push_back(any);
    }
    return playing;
  }

  Placeable* Spot = nullptr;
  Fire* Flames = nullptr;
  Content::WallGlow* Glow = nullptr;
  Smoke* SmokeColumn = nullptr;
  Damager* Hose = nullptr;
};

TEST_F(FireLookTest, GlowAndSmokeBurnOnlyWhileTheSpotIsLit) {
  ASSERT_NE(Glow, nullptr);
  ASSERT_NE(SmokeColumn, nullptr);
  EXPECT_FALSE(GlowOn());
  EXPECT_FALSE(SmokeOn());

  // The glow and the smoke are read after two frames here, while the switch-off below is checked
  // with no frame in between: both must go dark within the SetIsActive(false) call itself.
  Spot->SetIsActive(true);
  Frames(2);
  EXPECT_TRUE(GlowOn());
  EXPECT_TRUE(SmokeOn());
  EXPECT_FLOAT_EQ(SmokeOpacity(), 1.0f);

  Spot->SetIsActive(false);
  EXPECT_FALSE(GlowOn());
  EXPECT_FALSE(SmokeOn());
}

TEST_F(FireLookTest, SmokeThinsWithTheFiresHealthAndIsFullAgainWhenTheFireGrowsOrIsRelit) {
  Spot->SetIsActive(true);
  // Two steps up from level 0 reach level 2, the strongest of the three, so the fire now has the
  // health of all three levels behind it.
  Flames->LevelUp();
  Flames->LevelUp();
  // Opacity is measured against the health of every level up to the current one, not against the
  // current level alone. With healths of 4, 8 and 12 the total is 24, and two hits of 2 leave 20 /
  // 24, about 0.83.
  const std::int32_t total = Flames->FireLevels[0].Dmg->DefaultHealth + Flames->FireLevels[1].Dmg->DefaultHealth +
                             Flames->FireLevels[2].Dmg->DefaultHealth;
  Hit();
  Hit();
  EXPECT_FLOAT_EQ(SmokeOpacity(), static_cast<float>(total - 4) / static_cast<float>(total));
  // Dropping a level keeps the smoke as thin as the fire's remaining health makes it.
  while (Flames->CurrentLevel() == 2) Hit();
  // With the same healths, losing all 12 of the top level leaves 4 + 8 of 24, an opacity of 0.5,
  // just under the bound of 0.55. Smoke that was measured afresh against the new level would jump
  // back to 1 and fail here.
  const float afterDrop = SmokeOpacity();
  EXPECT_LT(afterDrop, 0.55f);
  EXPECT_GT(afterDrop, 0.0f);

  Flames->LevelUp();
  EXPECT_FLOAT_EQ(SmokeOpacity(), 1.0f);

  while (Spot->IsActive()) Hit();
  // The loop above hits through each remaining level, and the spot turns inactive when the weakest
  // one runs out. The smoke must already be off then, without another frame.
  EXPECT_FALSE(SmokeOn());
  Spot->SetIsActive(true);
  EXPECT_TRUE(SmokeOn());
  EXPECT_FLOAT_EQ(SmokeOpacity(), 1.0f);
  // Relit at the weakest level, the smoke is as thick as that level's health.
  Hit();
  // Only level 0 counts after relighting, so the full amount is now its health alone: with a
  // health of 4, one hit gives 2 / 4 = 0.5. Had the old total of 24 been kept, the result would be
  // far from that.
  const float weakest = static_cast<float>(Flames->FireLevels[0].Dmg->DefaultHealth);
  EXPECT_FLOAT_EQ(SmokeOpacity(), (weakest - 2) / weakest);
}

TEST_F(FireLookTest, EveryParticleLayerOfALevelPlaysOnlyWhileItsLevelIsCurrent) {
  Spot->SetIsActive(true);
  Frames(1);
  EXPECT_EQ(LevelsPlaying(), (std::vector<bool>{true, false, false}));
  Flames->LevelUp();
  Frames(1);
  EXPECT_EQ(LevelsPlaying(), (std::vector<bool>{false, true, false}));
  Flames->LevelDown();
  Flames->LevelDown();  // at the weakest: out
  Frames(1);
  EXPECT_FALSE(Spot->IsActive());
  EXPECT_EQ(LevelsPlaying(), (std::vector<bool>{false, false, false}));
}

TEST_F(FireLookTest, TheWallGlowGrowsWithTheFire) {
  Spot->SetIsActive(true);
  Frames(1);
  // Read at the weakest level, as the base for the comparison below; at full strength the glow
  // must be more than twice as high.
  const float small = Glow->GetTransform().LocalScale().y;
  Flames->LevelUp();
  Flames->LevelUp();
  Frames(1);
  EXPECT_FLOAT_EQ(Glow->Strength(), 1.0f);
  EXPECT_GT(Glow->GetTransform().LocalScale().y, small * 2);
}

class FireSpotPlanTest : public TestSupport::RuntimeFixture {};

TEST_F(FireSpotPlanTest, ScalesLevelHealthAndSetsTheGrowthPace) {
  struct Case {
    float Scale;
    std::vector<std::int32_t> Health;
  };
  // Healths are scaled from 4, 8 and 12: a scale of 2.5 gives 10, 20 and 30. At 0.01 the products
  // are 0.04, 0.08 and 0.12, which must come out as 1, so that no level starts without health.
  for (const Case& c : {Case{1, {4, 8, 12}}, Case{2.5f, {10, 20, 30}}, Case{0.01f, {1, 1, 1}}}) {
    const std::string name = "Scaled " + std::to_string(c.Scale);
    const Placeable& spot = Content::CreateFireSpotTemplate({.Name = name, .HealthScale = c.Scale, .GrowthSeconds = 3});
    const Fire& fire = *spot.GetSceneObject().GetComponent<Fire>();
    std::vector<std::int32_t> health;
    for (const Fire::FireInfo& level : fire.FireLevels) health.push_back(level.Dmg->DefaultHealth);
    EXPECT_EQ(health, c.Health) << "scale " << c.Scale;
    EXPECT_FLOAT_EQ(fire.StrongerTimer.Duration, 3.0f);
    EXPECT_EQ(spot.GetSceneObject().Name(), name);
  }
}

/// A two-floor tower of five bays with a spot on every point; the floors start dark.
class RoomGlowTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    TestScene().CreateObject("Gameplay").AddComponent<TheGame::GameplayManager>();
    // A place probability of 1 puts a spot on each of the five points, which Placed() relies on
    // when it dereferences the object of a bay. The last activated floor of -1 leaves both floors
    // unlit, so the tests light just the fires they need.
    Content::TowerPlan plan;
    plan.Name = "Glow Tower";
    plan.FloorCount = 2;
    plan.PointsPerFloor = 5;
    plan.LastActivatedFloor = -1;
    plan.PlaceProbability = 1;
    Engine::SceneObject& tower =
        Engine::Instantiate(Content::CreateTowerTemplate(plan, Content::CreateFireSpotTemplate()));
    Floor = tower.GetComponentInChildren<TheGame::Building>()->Floors[1].Get();
    Rooms = Floor->GetSceneObject().GetComponent<Content::RoomGlow>();
  }

  Placeable& Placed(int bay) const { return *Floor->PlacedObjects()[static_cast<std::size_t>(bay)].PlacedObject; }
  float RoomRed(int bay) const {
    return Rooms->Panels[static_cast<std::size_t>(bay)]->EffectiveColor(Engine::Material::BaseColor).r;
  }

  TheGame::BuildingFloor* Floor = nullptr;
  Content::RoomGlow* Rooms = nullptr;
};

TEST_F(RoomGlowTest, ARoomGlowsWithTheFireInFrontOfItAndGoesDarkWhenItIsOut) {
  ASSERT_NE(Rooms, nullptr);
  ASSERT_EQ(Rooms->Panels.size(), 5u);
  Frames(1);
  const float dark = RoomRed(2);
  // All five rooms share one dark colour, so the value of bay 2 can serve as the reference for the
  // other bays below.
  for (int bay = 0; bay < 5; ++bay) EXPECT_FLOAT_EQ(RoomRed(bay), dark) << "bay " << bay;

  Placed(2).SetIsActive(true);
  Frames(1);
  const float weak = RoomRed(2);
  EXPECT_GT(weak, dark + 0.3f);
  EXPECT_GT(RoomRed(1), dark);  // a little light spills next door
  EXPECT_LT(RoomRed(1), weak);
  // Bay 4 is two bays away from the fire, and the spill must not reach that far.
  EXPECT_FLOAT_EQ(RoomRed(4), dark);

  Placed(2).GetSceneObject().GetComponent<Fire>()->LevelUp();
  Placed(2).GetSceneObject().GetComponent<Fire>()->LevelUp();
  Frames(1);
  EXPECT_GT(RoomRed(2), weak);

  Placed(2).SetIsActive(false);
  Frames(1);
  for (int bay = 0; bay < 5; ++bay) EXPECT_FLOAT_EQ(RoomRed(bay), dark) << "bay " << bay;
}

// Heat is the level index plus one, over three levels: bay 0 at level 0 gives 1/3, bay 4 at level
// 1 gives 2/3. Bay 2 is two bays from either fire and stays at 0, while bay 3 gets more spill than
// bay 1 because its neighbour burns stronger. BayHeat is asked directly, so no frame has to run
// first.
TEST_F(RoomGlowTest, BayHeatFollowsTheLevelOfEachBurningFire) {
  Placed(0).SetIsActive(true);
  Placed(4).SetIsActive(true);
  Placed(4).GetSceneObject().GetComponent<Fire>()->LevelUp();
  const std::vector<float> heat = Rooms->BayHeat();
  ASSERT_EQ(heat.size(), 5u);
  EXPECT_FLOAT_EQ(heat[0], 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(heat[4], 2.0f / 3.0f);
  EXPECT_FLOAT_EQ(heat[2], 0.0f);
  EXPECT_GT(heat[3], heat[1]);
}

}  // namespace
