/*
 * Exercises a fire of three levels, first alone and then wired to its placeable, its timer and
 * damage. The tests on FireTest call the level methods directly and read the outcome from two
 * places: Levels() shows which colliders and flames are on, and Journal shows which events were
 * raised and in what order. The last test starts from a template instead and lets frame time and a
 * Damager drive the fire, so it covers the connections between the parts rather than the single
 * calls.
 */
#include "gameplay/fire.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "framework/super_timer.h"
#include "gameplay/placeable.h"
#include "gameplay/shooting/damageable.h"
#include "gameplay/shooting/damager.h"
#include "support/gameplay/test_building.h"
#include "support/runtime_fixture.h"

using TheGame::Fire;
using TheGame::Placeable;
using TheGame::Shooting::Damager;
using TimerStatus = Orvane::SuperTimer::TimerStatus;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

/// A fire of three levels made in code, with no content wiring, its events written to `Journal`.
class FireTest : public TestSupport::RuntimeFixture {
 public:
  // The object stays inactive while it is put together, so the fire wakes with its placeable and
  // all three levels in place. The listeners come after activation, so the journal holds only what
  // the tests themselves cause.
  void SetUp() override {
    RuntimeFixture::SetUp();
    Engine::SceneObject& object = TestScene().CreateObject("Fire");
    object.SetActive(false);
    Spot = &object.AddComponent<Placeable>();
    Flame = &object.AddComponent<Fire>();
    for (int i = 0; i < 3; ++i) {
      Engine::SceneObject& level = object.CreateChild("Level " + std::to_string(i));
      Flame->FireLevels.push_back(Fire::FireInfo{level.AddComponent<Engine::SphereCollider>(),
                                                 level.AddComponent<Engine::ParticleSystem>(),
                                                 level.AddComponent<TheGame::Shooting::Damageable>()});
    }
    object.SetActive(true);
    Flame->OnLevelUp.AddListener([this] { Journal.push_back("up"); });
    Flame->OnLevelDown.AddListener([this] { Journal.push_back("down"); });
    Flame->OnCantLevelDown.AddListener([this] { Journal.push_back("can't"); });
  }

  /// Per level: "C" when its collider is enabled, "P" when its flames play, "-" for neither.
  std::vector<std::string> Levels() const {
    std::vector<std::string> states;
    for (const Fire::FireInfo& level : Flame->FireLevels) {
      // Collider and flames are reported separately, so a level that is only half switched shows
      // as "C" or "P" instead of "CP".
      std::string state = std::string(level.Col->Enabled() ? "C" : "") + (level.Part->IsPlaying() ? "P" : "");
      states.push_back(state.empty() ? "-" : state);
    }
    return states;
  }
  // The index is not checked, so it has to be from 0 to 2 and the levels must not have been
  // cleared.
  int Health(int level) const { return Flame->FireLevels[level].Dmg->CurrentHealth(); }

  // Both pointers refer to components that belong to the scene object; the fixture does not own
  // them.
  Placeable* Spot = nullptr;
  Fire* Flame = nullptr;
  std::vector<std::string> Journal;
};

TEST_F(FireTest, BelongsToThePlaceableOnItsObjectUnlessContentLinkedAnother) {
  EXPECT_EQ(Flame->PlaceableRef(), Spot);

  Engine::SceneObject& object = TestScene().CreateObject("Linked");
  object.SetActive(false);
  // This object has a placeable of its own as well, so the test shows that the link wins over the
  // one found beside the fire. The link is set before activation.
  object.AddComponent<Placeable>();
  auto& elsewhere = TestScene().CreateObject("Elsewhere").AddComponent<Placeable>();
  auto& linked = object.AddComponent<Fire>();
  linked.SetPlaceableRef(&elsewhere);
  object.SetActive(true);
  EXPECT_EQ(linked.PlaceableRef(), &elsewhere);
}

TEST_F(FireTest, EnablingALevelTurnsOnlyItOnAtFullHealthAndChangesNothingElse) {
  // Lowered from the full 10, so that the refill done by EnableLevel can be seen.
  Flame->FireLevels[1].Dmg->SetHealth(3);
  Flame->EnableLevel(1);
  EXPECT_THAT(Levels(), ElementsAre("-", "CP", "-"));
  EXPECT_EQ(Health(1), 10);
  EXPECT_EQ(Flame->CurrentLevel(), 0);
  EXPECT_THAT(Journal, IsEmpty());

  // One past the last index and one before the first. Level 1 is lit again in each round, so the
  // dark result comes from the call with the outside index and not from the round before.
  for (int outside : {3, -1}) {
    Flame->EnableLevel(1);
    Flame->EnableLevel(outside);
    EXPECT_THAT(Levels(), ElementsAre("-", "-", "-")) << outside;
  }
  Flame->EnableLevel(2);
  Flame->DisableAllLevels();
  EXPECT_THAT(Levels(), ElementsAre("-", "-", "-"));
}

TEST_F(FireTest, LevelsUpToTheStrongestAndThenDoesNothing) {
  Flame->LevelUp();
  EXPECT_THAT(Levels(), ElementsAre("-", "CP", "-"));
  Flame->LevelUp();
  // The level is already 2, the strongest, so this third call adds no "up" to the journal.
  Flame->LevelUp();
  EXPECT_EQ(Flame->CurrentLevel(), 2);
  EXPECT_THAT(Levels(), ElementsAre("-", "-", "CP"));
  EXPECT_THAT(Journal, ElementsAre("up", "up"));
}

TEST_F(FireTest, LevelingDownRefillsTheLowerLevelAndAtTheWeakestOnlyReportsIt) {
  Flame->LevelUp();
  // Level 0 is off at this point; damaging it now proves that stepping down restores it from 3 to
  // 10.
  Flame->FireLevels[0].Dmg->SetHealth(3);
  Journal.clear();
  Flame->LevelDown();
  EXPECT_EQ(Flame->CurrentLevel(), 0);
  EXPECT_EQ(Health(0), 10);
  EXPECT_THAT(Levels(), ElementsAre("CP", "-", "-"));
  EXPECT_THAT(Journal, ElementsAre("down"));

  // At the weakest level a refill would turn this 0 back into 10, so the value shows that the
  // refused step touches nothing.
  Flame->FireLevels[0].Dmg->SetHealth(0);
  Journal.clear();
  Flame->LevelDown();
  EXPECT_EQ(Flame->CurrentLevel(), 0);
  EXPECT_EQ(Health(0), 0) << "the levels are left as they are";
  EXPECT_THAT(Levels(), ElementsAre("CP", "-", "-"));
  EXPECT_THAT(Journal, ElementsAre("can't"));
}

TEST_F(FireTest, ARandomLevelIsDrawnUniformlyAndTurnedOnSilently) {
  for (std::uint32_t seed = 0; seed < 6; ++seed) {
    Engine::Random::Seed(seed);
    const int expected = Engine::Random::Range(0, 3);
    // Seeding again with the same number makes the fire's draw repeat the one above. This holds
    // only while EnableRandomLevel takes its level from the first Range(0, 3) after the seed;
    // another draw before it would break the prediction.
    Engine::Random::Seed(seed);
    Flame->EnableRandomLevel();
    EXPECT_EQ(Flame->CurrentLevel(), expected);
    std::vector<std::string> on(3, "-");
    on[expected] = "CP";
    EXPECT_EQ(Levels(), on);
  }
  EXPECT_THAT(Journal, IsEmpty());
}

TEST_F(FireTest, AFireWithoutLevelsCannotGrowOrShrink) {
  // With no levels, growing and drawing do nothing and raise nothing, while shrinking still
  // reports that it cannot, since the current level stays 0.
  Flame->FireLevels.clear();
  Flame->LevelUp();
  Flame->EnableRandomLevel();
  Flame->LevelDown();
  EXPECT_EQ(Flame->CurrentLevel(), 0);
  EXPECT_THAT(Journal, ElementsAre("can't"));
}

/// The fire as content wires it on the template: lit by its placeable, growing on its timer,
/// shrinking as the player's hits kill each level, out at the weakest.
class WiredFireTest : public TestSupport::RuntimeFixture {};

TEST_F(WiredFireTest, GrowsOnItsTimerAndGoesOutWhenItsWeakestLevelDies) {
  Placeable& templ = TestSupport::TestBuilding::FireTemplate(3, 10);
  // Set on the template before the copy is made, so that the instance starts with the short
  // duration.
  templ.GetSceneObject().GetComponent<Fire>()->StrongerTimer.Duration = 1;
  Placeable& spot = Engine::Instantiate(templ);
  Fire& fire = *spot.GetSceneObject().GetComponent<Fire>();
  auto& hose = TestScene().CreateObject("Hose").AddComponent<Damager>();
  // Equal to a level's full health, so a single hit kills it.
  hose.SetDamage(10);

  spot.SetIsActive(true);
  EXPECT_TRUE(fire.FireLevels[0].Col->Enabled());
  EXPECT_EQ(fire.StrongerTimer.Status(), TimerStatus::Active);
  // Two frames of one second each, which with a duration of 1 take the fire up by one level.
  Frames(2, 1);
  EXPECT_EQ(fire.CurrentLevel(), 1);
  EXPECT_TRUE(fire.FireLevels[1].Part->IsPlaying());
  EXPECT_FALSE(fire.FireLevels[0].Part->IsPlaying());

  // The hit goes to the level that is lit. Killing level 1 drops the fire to level 0 at full
  // health and leaves the placeable active.
  hose.DoDamage(fire.FireLevels[fire.CurrentLevel()].Dmg);
  EXPECT_EQ(fire.CurrentLevel(), 0);
  EXPECT_EQ(fire.FireLevels[0].Dmg->CurrentHealth(), 10);
  EXPECT_TRUE(spot.IsActive());

  // Now the weakest level dies. There is nothing lower to fall to, so the placeable is
  // deactivated, exactly once, which also stops the timer and turns off every level.
  hose.DoDamage(fire.FireLevels[fire.CurrentLevel()].Dmg);
  EXPECT_FALSE(spot.IsActive());
  EXPECT_EQ(spot.DeactivationsCount(), 1);
  EXPECT_EQ(fire.StrongerTimer.Status(), TimerStatus::Inactive);
  for (const Fire::FireInfo& level : fire.FireLevels) {
    EXPECT_FALSE(level.Col->Enabled());
    EXPECT_FALSE(level.Part->IsPlaying());
  }
}

}  // namespace
