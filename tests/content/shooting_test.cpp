// The road of one shot, end to end: an aimed weapon whose held shot timer fires at the game's
// own fire spot, with the jet arc found by the physics world every step.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "content/fire_spot_template.h"
#include "content/layers.h"
#include "engine/assets/asset_store.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/fire.h"
#include "gameplay/persistent_data_storage.h"
#include "gameplay/placeable.h"
#include "gameplay/shooting/damageable.h"
#include "gameplay/shooting/damager.h"
#include "gameplay/shooting/trajectory_simulation.h"
#include "gameplay/weapon.h"
#include "support/runtime_fixture.h"

using ::testing::IsEmpty;
using TheGame::Fire;
using TheGame::Placeable;
using TheGame::Weapon;
using TheGame::Shooting::Damageable;
using TheGame::Shooting::Damager;
using TheGame::Shooting::TrajectorySimulation;

namespace {

constexpr float Step = 0.02f;
constexpr float ShotSeconds = 0.1f;
constexpr std::int32_t Damage = 3;

/// An aiming object at the origin turned a quarter to the left, so that the weapon's jet (along the
/// fire point's right axis) runs along world +z, and a burning fire spot from the game's template
/// 1.5 units ahead on the fire layer, grown to its strongest level.
class ShootingTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Engine::AssetStore::Create<TheGame::PersistentDataStorage>("Progress");
    FireSpotTemplate = &Content::CreateFireSpotTemplate();
    MakeWeapon();
    MakeFire();
  }

  void MakeWeapon() {
    Engine::SceneObject& aim = TestScene().CreateObject("Aim");
    aim.GetTransform().SetRotation(Engine::Euler({0, -90, 0}));
    Engine::SceneObject& weaponObject = aim.CreateChild("Weapon");
    weaponObject.SetActive(false);
    Engine::SceneObject& firePoint = weaponObject.CreateChild("Fire Point");
    firePoint.GetTransform().SetLocalPosition({0, 0.5f, 0});
    auto& jet = weaponObject.AddComponent<TrajectorySimulation>();
    jet.FirePoint = firePoint.GetTransform();
    jet.Mask = Engine::LayerMask::FromLayers({0, Content::FireLayer});
    auto& damager = weaponObject.AddComponent<Damager>();
    damager.SetDamage(Damage);
    damager.OnDamageDone.AddListener([this](Damageable&, Damager&, int) { ++Shots; });
    Gun = &weaponObject.AddComponent<Weapon>();
    Gun->RaycasterRef = jet;
    Gun->DamagerRef = damager;
    Gun->ShotTimer.Duration = ShotSeconds;
    Gun->ShotTimer.Repeatable = true;
    Gun->ShotTimer.OnComplete.Bind(*Gun, &Weapon::TryShot);
    weaponObject.SetActive(true);
  }

  void MakeFire() {
    Spot = &Engine::Instantiate(*FireSpotTemplate);
    Spot->GetTransform().SetPosition({0, 0, 1.5f});
    Spot->SetIsActive(true);
    Flames = Spot->GetSceneObject().GetComponent<Fire>();
    ASSERT_NE(Flames, nullptr);
    while (Flames->CurrentLevel() + 1 < static_cast<std::int32_t>(Flames->FireLevels.size())) Flames->LevelUp();
  }

  /// Shots that put the fire out from its current level: each level from the current one down to
  /// the weakest takes its full health, as the template gives it, in whole shots.
  int ShotsToPutOut() const {
    const Fire& shape = *FireSpotTemplate->GetSceneObject().GetComponent<Fire>();
    int shots = 0;
    for (std::int32_t level = Flames->CurrentLevel(); level >= 0; --level) {
      const std::int32_t health = shape.FireLevels[static_cast<std::size_t>(level)].Dmg->DefaultHealth;
      shots += (health + Damage - 1) / Damage;
    }
    return shots;
  }

  /// Every level's health, weakest first.
  std::vector<std::int32_t> LevelHealth() const {
    std::vector<std::int32_t> health;
    for (const Fire::FireInfo& level : Flames->FireLevels) health.push_back(level.Dmg->CurrentHealth());
    return health;
  }

  /// Holds the fire control for up to `limit` frames, until the fire is out.
  void HoldFireUntilOut(int limit) {
    Gun->StartShotTimer();
    for (int frame = 0; frame < limit && Spot->IsActive(); ++frame) Frames(1, Step);
  }

  const Placeable* FireSpotTemplate = nullptr;
  Weapon* Gun = nullptr;
  Placeable* Spot = nullptr;
  Fire* Flames = nullptr;
  int Shots = 0;
};

TEST_F(ShootingTest, AHeldFireControlPutsTheFireOutInTheShotsItsLevelsHealthTakes) {
  const int expected = ShotsToPutOut();
  ASSERT_EQ(Flames->CurrentLevel(), 2);
  ASSERT_GT(expected, 3) << "the strongest fire takes several shots per level";
  const int framesPerShot = static_cast<int>(ShotSeconds / Step + 0.5f);

  HoldFireUntilOut((expected + 2) * framesPerShot);
  EXPECT_FALSE(Spot->IsActive());
  EXPECT_EQ(Gun->ShotTimer.NumberOfCompletions(), expected) << "the last shot put it out";
  EXPECT_EQ(Shots, expected) << "every shot hit";
  EXPECT_EQ(Spot->DeactivationsCount(), 1);
  EXPECT_EQ(Flames->CurrentLevel(), 0);

  // The fire's hit volumes are off now: the jet passes, later shots are lost.
  Frames(3 * framesPerShot, Step);
  EXPECT_EQ(Gun->RaycasterRef->HitObject(), nullptr);
  EXPECT_GE(Gun->ShotTimer.NumberOfCompletions(), expected + 2) << "the timer keeps running";
  EXPECT_EQ(Shots, expected);
  EXPECT_FALSE(Spot->IsActive());
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(ShootingTest, AWallBetweenWeaponAndFireStopsEveryShot) {
  Engine::SceneObject& wallObject = TestScene().CreateObject("Wall");
  wallObject.GetTransform().SetPosition({0, 0.5f, 0.4f});
  auto& wall = wallObject.AddComponent<Engine::BoxCollider>();
  wall.SetSize({4, 4, 0.1f});
  const std::vector<std::int32_t> before = LevelHealth();
  const int framesPerShot = static_cast<int>(ShotSeconds / Step + 0.5f);

  HoldFireUntilOut((ShotsToPutOut() + 2) * framesPerShot);
  EXPECT_EQ(Gun->RaycasterRef->HitObject(), &wall);
  EXPECT_GE(Gun->ShotTimer.NumberOfCompletions(), ShotsToPutOut());
  EXPECT_EQ(Shots, 0) << "a wall has no Damageable: the damager is never used";
  EXPECT_EQ(LevelHealth(), before);
  EXPECT_EQ(Flames->CurrentLevel(), 2);
  EXPECT_TRUE(Spot->IsActive());
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(ShootingTest, ReleasingTheFireControlStopsTheShots) {
  const int framesPerShot = static_cast<int>(ShotSeconds / Step + 0.5f);
  Gun->StartShotTimer();
  Frames(2 * framesPerShot + 1, Step);
  const std::vector<std::int32_t> held = LevelHealth();
  EXPECT_EQ(Shots, 2);
  Gun->StopShotTimer();
  Frames(20, Step);
  EXPECT_EQ(Shots, 2);
  EXPECT_EQ(LevelHealth(), held);
}

}  // namespace
