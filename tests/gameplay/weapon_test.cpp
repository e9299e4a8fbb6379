/*
 * Drives a Weapon through its shots, its shot timer and its skin switching, and checks the outcome
 * on real scene objects. The fixture builds the weapon and, on request, the progress store. A shot
 * takes the collider the jet found in the last physics step and hands it to the damager, so the
 * tests place a target, run a step and only then shoot. Skins follow the store's current weapon,
 * so most tests create the store before the weapon.
 */
#include "gameplay/weapon.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/object.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/persistent_data_storage.h"
#include "gameplay/shooting/damageable.h"
#include "gameplay/shooting/damager.h"
#include "gameplay/shooting/trajectory_simulation.h"
#include "support/runtime_fixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using TheGame::PersistentDataStorage;
using TheGame::Weapon;
using TheGame::WeaponKeys;
using TheGame::Shooting::Damageable;
using TheGame::Shooting::Damager;
using TheGame::Shooting::TrajectorySimulation;

namespace {

// Seconds per frame; the timer test counts its held time in these, 27 frames making 0.54 s.
constexpr float Step = 0.02f;

/// A weapon at the origin whose jet runs along +x, with four skin models keyed Variant1, Variant3,
/// Variant3 and Variant5, and a count of the hits its damager delivered.
class WeaponTest : public TestSupport::RuntimeFixture {
 public:
  /// The progress store of the run.
  PersistentDataStorage& Store() {
    // Created on the first call and reused afterwards, so a test that never calls this runs
    // without a store. Call it before MakeWeapon, because a weapon that finds no store at creation
    // logs an error and leaves its skins alone.
    if (_store == nullptr) _store = &Engine::AssetStore::Create<PersistentDataStorage>("Progress");
    return *_store;
  }

  /// Made inactive and wired as content would, then activated.
  Weapon& MakeWeapon() {
    Engine::SceneObject& object = TestScene().CreateObject("Weapon");
    // Inactive while it is wired, because a Weapon added to an active object checks its references
    // at once and would report them missing.
    object.SetActive(false);
    auto& jet = object.AddComponent<TrajectorySimulation>();
    auto& damager = object.AddComponent<Damager>();
    auto& weapon = object.AddComponent<Weapon>();
    weapon.RaycasterRef = jet;
    weapon.DamagerRef = damager;
    // Variant3 appears twice so that the tests can see one key show two models, and Variant2 is
    // left out so that a key without a model can be selected.
    for (WeaponKeys key : {WeaponKeys::Variant1, WeaponKeys::Variant3, WeaponKeys::Variant3, WeaponKeys::Variant5}) {
      Engine::SceneObject& model = object.CreateChild("Model " + std::to_string(static_cast<int>(key)));
      weapon.Skins.push_back(Weapon::WeaponSkin{key, model});
    }
    object.SetActive(true);
    damager.OnDamageDone.AddListener([this](Damageable&, Damager&, int) { ++DamageDone; });
    return weapon;
  }

  /// A box on `object` whose near face is 1 unit in front of the weapon.
  Engine::BoxCollider& Target(Engine::SceneObject& object) {
    // The centre at 1.5 less half the width of 1 puts the near face at x = 1. The 4 by 4
    // cross-section leaves 2 units on either side of the jet's axis.
    object.GetTransform().SetPosition({1.5f, 0, 0});
    auto& box = object.AddComponent<Engine::BoxCollider>();
    box.SetSize({1, 4, 4});
    return box;
  }

  /// Per skin model: whether it is shown.
  static std::vector<bool> Shown(const Weapon& weapon) {
    std::vector<bool> shown;
    // Reads each model's own flag, in the order of Skins, which is the order the expectations list
    // them in.
    for (const Weapon::WeaponSkin& skin : weapon.Skins) shown.push_back(skin.SkinObject->ActiveSelf());
    return shown;
  }

  // One frame of one step. Needed after placing a target, since HitObject is read from what the
  // jet found during the step.
  void PhysicsStep() { Frames(1, Step); }

  // Counts deliveries by the weapon's damager to whatever target, including hits that change no
  // health.
  int DamageDone = 0;

 private:
  PersistentDataStorage* _store = nullptr;
};

// Health goes from 5 to 0 one point a shot; the death must be raised once, on the fifth shot, and
// not again on the sixth.
TEST_F(WeaponTest, FiveShotsOfOneKillAFiveHealthTargetAndASixthChangesNothing) {
  Store();
  Weapon& weapon = MakeWeapon();
  Engine::SceneObject& targetObject = TestScene().CreateObject("Target");
  Engine::BoxCollider& box = Target(targetObject);
  auto& target = targetObject.AddComponent<Damageable>();
  target.DefaultHealth = 5;
  // Set explicitly because the component already exists when DefaultHealth changes. The listeners
  // are added afterwards, so this call is not among the recorded values.
  target.SetHealth(5);
  std::vector<int> healthSeen;
  int deaths = 0;
  target.OnHealthChanged.AddListener([&](Damageable&, int, int after) { healthSeen.push_back(after); });
  target.OnDie.AddListener([&](Damageable&, int, int) { ++deaths; });
  PhysicsStep();
  ASSERT_EQ(weapon.RaycasterRef->HitObject(), &box);

  // All five shots fall between two physics steps and so use the same hit.
  for (int shot = 0; shot < 5; ++shot) weapon.TryShot();
  EXPECT_EQ(target.CurrentHealth(), 0);
  EXPECT_THAT(healthSeen, ElementsAre(4, 3, 2, 1, 0));
  EXPECT_EQ(deaths, 1);

  // The box of a dead target still stops the jet, so the sixth shot does reach the target, and the
  // unchanged health is the target's own doing.
  PhysicsStep();
  ASSERT_EQ(weapon.RaycasterRef->HitObject(), &box);
  weapon.TryShot();
  EXPECT_EQ(target.CurrentHealth(), 0);
  EXPECT_EQ(healthSeen.size(), 5u);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(DamageDone, 6) << "the damager reports every delivered hit";
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

// Holding for 0.54 s with a duration of 0.1 s completes the timer five times. The 0.04 s left over
// keeps the count clear of rounding at a boundary.
TEST_F(WeaponTest, AHeldRepeatingShotTimerShootsOncePerDurationUntilReleased) {
  Store();
  Weapon& weapon = MakeWeapon();
  weapon.ShotTimer.Duration = 0.1f;
  weapon.ShotTimer.Repeatable = true;
  // The timer does nothing to the target by itself; each completion calls TryShot, which takes one
  // point of health.
  weapon.ShotTimer.OnComplete.Bind(weapon, &Weapon::TryShot);
  Engine::SceneObject& targetObject = TestScene().CreateObject("Target");
  Target(targetObject);
  auto& target = targetObject.AddComponent<Damageable>();
  PhysicsStep();

  weapon.StartShotTimer();
  Frames(27, Step);  // 0.54 s held
  EXPECT_EQ(target.CurrentHealth(), target.DefaultHealth - 5);
  weapon.StopShotTimer();
  // Another 0.4 s, enough for four more shots if the release had not stopped the timer.
  Frames(20, Step);
  EXPECT_EQ(target.CurrentHealth(), target.DefaultHealth - 5);
  EXPECT_EQ(DamageDone, 5);
}

/// What stands in front of the weapon when a shot is lost.
struct LostShotStage {
  /// The collider the jet must hit, or null.
  Engine::Collider* Hit = nullptr;
  /// A damageable near it that must stay untouched, or null.
  Damageable* Bystander = nullptr;
};

// One row of the table below. Name becomes part of the test's name, so it must be unique and hold
// only letters and digits. Build is a plain function pointer, so its lambdas capture nothing and
// reach the scene through the fixture they are given.
struct LostShotCase {
  const char* Name;
  LostShotStage (*Build)(WeaponTest&);
};

class LostShot : public WeaponTest, public ::testing::WithParamInterface<LostShotCase> {};

// Build runs after the weapon exists and before the physics step, so the jet meets the new
// colliders in that step.
TEST_P(LostShot, DealsNoDamageAndRaisesNothing) {
  Store();
  Weapon& weapon = MakeWeapon();
  const LostShotStage stage = GetParam().Build(*this);
  PhysicsStep();
  // Checked first, so that a shot without damage cannot be explained by the jet having missed the
  // collider.
  ASSERT_EQ(weapon.RaycasterRef->HitObject(), stage.Hit);

  weapon.TryShot();
  EXPECT_EQ(DamageDone, 0);
  // The first two cases have no damageable at all; in them the damage count and the empty error
  // log are the whole check.
  if (stage.Bystander != nullptr) {
    EXPECT_EQ(stage.Bystander->CurrentHealth(), stage.Bystander->DefaultHealth);
  }
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Targets, LostShot,
    ::testing::Values(LostShotCase{"NothingInFront", [](WeaponTest&) { return LostShotStage{}; }},
                      LostShotCase{"WallWithoutDamageable",
                                   [](WeaponTest& t) {
                                     return LostShotStage{&t.Target(t.TestScene().CreateObject("Wall")), nullptr};
                                   }},
                      LostShotCase{"DamageableOnTheHitCollidersParent",
                                   [](WeaponTest& t) {
                                     // Only the child carries the box and is moved in front of the
                                     // weapon. The health one level up must not be found from it.
                                     Engine::SceneObject& parent = t.TestScene().CreateObject("Parent");
                                     auto& health = parent.AddComponent<Damageable>();
                                     return LostShotStage{&t.Target(parent.CreateChild("Hit Box")), &health};
                                   }},
                      LostShotCase{"DamageableOnTheHitCollidersChild",
                                   [](WeaponTest& t) {
                                     // The mirror case: the hit object has the box and its child
                                     // has the health, so a search down the hierarchy would show
                                     // up as damage.
                                     Engine::SceneObject& box = t.TestScene().CreateObject("Hit Box");
                                     Engine::BoxCollider& hit = t.Target(box);
                                     return LostShotStage{&hit, &box.CreateChild("Health").AddComponent<Damageable>()};
                                   }}),
    [](const ::testing::TestParamInfo<LostShotCase>& info) { return std::string(info.param.Name); });

TEST_F(WeaponTest, ShowsOnlyTheCurrentWeaponsModelsFromCreationAndOnEveryChange) {
  // Selected before the weapon exists, so the first expectation tests the skin applied at creation
  // and not a change callback.
  Store().SetCurrentWeapon(WeaponKeys::Variant5);
  Weapon& weapon = MakeWeapon();
  EXPECT_THAT(Shown(weapon), ElementsAre(false, false, false, true));

  Store().SetCurrentWeapon(WeaponKeys::Variant3);
  EXPECT_THAT(Shown(weapon), ElementsAre(false, true, true, false)) << "both models keyed Variant3 show";

  // No model carries this key, so the previous skin has to be hidden even though nothing replaces
  // it.
  Store().SetCurrentWeapon(WeaponKeys::Variant2);
  EXPECT_THAT(Shown(weapon), ElementsAre(false, false, false, false)) << "a key without a model hides them all";
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(WeaponTest, ASelectionWhileDisabledShowsOnlyAtTheNextChangeAfterReenabling) {
  Store();
  Weapon& weapon = MakeWeapon();
  // Nothing was selected in the store, and the Variant1 model is the one shown.
  ASSERT_THAT(Shown(weapon), ElementsAre(true, false, false, false));

  weapon.SetEnabled(false);
  // A disabled weapon is not listening, so this change passes it by and the Variant1 model stays.
  Store().SetCurrentWeapon(WeaponKeys::Variant3);
  EXPECT_THAT(Shown(weapon), ElementsAre(true, false, false, false));
  weapon.SetEnabled(true);
  EXPECT_THAT(Shown(weapon), ElementsAre(true, false, false, false)) << "enabling does not apply the skin";

  // The next change brings the models back in line with the store, going straight from Variant1 to
  // Variant5.
  Store().SetCurrentWeapon(WeaponKeys::Variant5);
  EXPECT_THAT(Shown(weapon), ElementsAre(false, false, false, true));
}

// The listener count of the store stands for the subscription: one for each enabled weapon, none
// while it is disabled.
TEST_F(WeaponTest, FollowsTheCurrentWeaponExactlyWhileEnabledAndEachCopyOnItsOwn) {
  PersistentDataStorage& store = Store();
  Weapon& weapon = MakeWeapon();
  EXPECT_EQ(store.OnCurrentWeaponChange.Count(), 1u);
  weapon.SetEnabled(false);
  EXPECT_FALSE(store.OnCurrentWeaponChange.HasListeners());
  weapon.SetEnabled(true);

  Weapon& copy = Engine::Instantiate(weapon);
  EXPECT_EQ(store.OnCurrentWeaponChange.Count(), 2u);
  // Destruction is deferred, so a frame has to run before the copy's listener is gone.
  Engine::Object::Destroy(&copy.GetSceneObject());
  Frames(1, Step);
  EXPECT_EQ(store.OnCurrentWeaponChange.Count(), 1u) << "destroying the copy leaves the original's callback";

  // The count alone would not tell whose callback remained; the original reacting to a change
  // does.
  store.SetCurrentWeapon(WeaponKeys::Variant3);
  EXPECT_THAT(Shown(weapon), ElementsAre(false, true, true, false));
}

// Store is never called here. The four models keep the active state they were created with.
TEST_F(WeaponTest, WithoutAProgressStoreItLogsOneLineAndLeavesTheModelsAlone) {
  Weapon& weapon = MakeWeapon();
  ASSERT_EQ(Log.Errors().size(), 1u);
  EXPECT_THAT(Log.Errors()[0], HasSubstr("PersistentDataStorage"));
  EXPECT_THAT(Shown(weapon), ElementsAre(true, true, true, true));

  // Neither enabling again nor running frames may repeat the message.
  weapon.SetEnabled(false);
  weapon.SetEnabled(true);
  Frames(3, Step);
  EXPECT_EQ(Log.Errors().size(), 1u);
}

TEST_F(WeaponTest, MissingShotReferencesAreReportedAtCreationAndTheShotIsLost) {
  Store();
  // Built without MakeWeapon so that the object is active and both references are null when the
  // Weapon is added.
  Engine::SceneObject& object = TestScene().CreateObject("Unwired");
  auto& weapon = object.AddComponent<Weapon>();
  ASSERT_EQ(Log.Errors().size(), 1u);
  EXPECT_THAT(Log.Errors()[0], HasSubstr("RaycasterRef and DamagerRef"));
  // With neither reference set the shot must return quietly; the error count at the end covers
  // this call as well.
  weapon.TryShot();

  weapon.RaycasterRef = object.AddComponent<TrajectorySimulation>();
  Engine::SceneObject& targetObject = TestScene().CreateObject("Target");
  Target(targetObject);
  auto& target = targetObject.AddComponent<Damageable>();
  PhysicsStep();
  // The jet is wired now and hits the box, which leaves the missing damager as the only reason for
  // the unharmed target.
  ASSERT_NE(weapon.RaycasterRef->HitObject(), nullptr);
  weapon.TryShot();
  EXPECT_EQ(target.CurrentHealth(), target.DefaultHealth) << "no damager, no damage";
  EXPECT_EQ(Log.Errors().size(), 1u);
}

}  // namespace
