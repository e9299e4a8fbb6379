/*
 * Checks how health changes and which events follow, in what order. A hit that lands raises the
 * health change, then damage taken, then death if health ends at zero or below, and last the
 * damager's own report. A heal raises the change and then the gain. Each event reads current
 * values when it is raised, so a listener that alters health or damage changes what later events
 * say. The fixture writes all of this to one journal, and Hit returns the entries of a single hit.
 */
#include "gameplay/shooting/damageable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "gameplay/shooting/damager.h"
#include "support/runtime_fixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using TheGame::Shooting::Damageable;
using TheGame::Shooting::Damager;

namespace {

/// A target and a damager in the live scene, with every event of both written to `Journal`.
class DamageableTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Target = &TestScene().CreateObject("Target").AddComponent<Damageable>();
    Hitter = &TestScene().CreateObject("Hitter").AddComponent<Damager>();
    // The fixture's listeners are attached before those a test adds, so the journal notes a change
    // before a test's listener reacts to it. Nested changes therefore appear after the one that
    // caused them.
    Target->OnHealthChanged.AddListener([this](Damageable& d, int before, int after) {
      Check(d);
      Note("changed " + std::to_string(before) + ">" + std::to_string(after));
    });
    Target->OnDamageTaken.AddListener([this](Damageable& d, Damager& by, int damage) {
      Check(d, by);
      Note("taken " + std::to_string(damage));
    });
    Target->OnHealTaken.AddListener([this](Damageable& d, int gained) {
      Check(d);
      Note("healed " + std::to_string(gained));
    });
    Target->OnDie.AddListener([this](Damageable& d, int before, int after) {
      Check(d);
      Note("die " + std::to_string(before) + ">" + std::to_string(after));
    });
    Hitter->OnDamageDone.AddListener([this](Damageable& d, Damager& by, int damage) {
      Check(d, by);
      Note("done " + std::to_string(damage));
    });
  }

  void Note(const std::string& text) { Journal.push_back(text); }
  void Check(const Damageable& d) { EXPECT_EQ(&d, Target); }
  void Check(const Damageable& d, const Damager& by) {
    Check(d);
    EXPECT_EQ(&by, Hitter);
  }
  /// The journal of one hit.
  std::vector<std::string> Hit() {
    // Clearing first keeps out entries from earlier hits and from SetHealth calls used as
    // preparation.
    Journal.clear();
    Hitter->DoDamage(Target);
    return Journal;
  }

  Damageable* Target = nullptr;
  Damager* Hitter = nullptr;
  std::vector<std::string> Journal;
};

TEST_F(DamageableTest, StartsAtDefaultHealthWhenCreatedNotBefore) {
  EXPECT_EQ(Target->CurrentHealth(), 10);

  Engine::SceneObject& templ = Engine::AssetStore::CreateTemplate("Crate");
  auto& stored = templ.AddComponent<Damageable>();
  // The default is changed on the template before it is copied. The template's own health stays 0,
  // and the copy takes its 7 when it is created.
  stored.DefaultHealth = 7;
  EXPECT_EQ(stored.CurrentHealth(), 0) << "a template is never created";
  EXPECT_EQ(Engine::Instantiate(stored).CurrentHealth(), 7);
}

TEST_F(DamageableTest, TenHitsOfOneKillOnceAndAnEleventhOnlyReachesTheDamager) {
  // Nine hits take health from 10 to 1 without a death. The tenth reaches 0 and dies, and after
  // that the target raises nothing, although the damager still reports the hit.
  for (int i = 10; i > 1; --i) {
    EXPECT_THAT(Hit(), ElementsAre("changed " + std::to_string(i) + ">" + std::to_string(i - 1), "taken 1", "done 1"));
  }
  EXPECT_THAT(Hit(), ElementsAre("changed 1>0", "taken 1", "die 1>0", "done 1"));
  EXPECT_THAT(Hit(), ElementsAre("done 1"));
  EXPECT_EQ(Target->CurrentHealth(), 0);
}

TEST_F(DamageableTest, HealthGoesBelowZeroWithoutClamping) {
  Hitter->SetDamage(4);
  EXPECT_THAT(Hit(), ElementsAre("changed 10>6", "taken 4", "done 4"));
  EXPECT_THAT(Hit(), ElementsAre("changed 6>2", "taken 4", "done 4"));
  // 2 - 4 = -2 is stored as it is, and the death event carries the negative value too.
  EXPECT_THAT(Hit(), ElementsAre("changed 2>-2", "taken 4", "die 2>-2", "done 4"));
  EXPECT_EQ(Target->CurrentHealth(), -2);
}

TEST_F(DamageableTest, ZeroAndNegativeDamageAreUsedAsTheyAre) {
  Hitter->SetDamage(0);
  // A hit of 0 still raises all the usual events, even though health does not move.
  EXPECT_THAT(Hit(), ElementsAre("changed 10>10", "taken 0", "done 0"));
  Hitter->SetDamage(-3);
  // Negative damage adds health, 10 - (-3) = 13, and the default of 10 does not cap it as it does
  // a normal heal.
  EXPECT_THAT(Hit(), ElementsAre("changed 10>13", "taken -3", "done -3"));
}

TEST_F(DamageableTest, HitsWrapAroundThirtyTwoBits) {
  Target->SetHealth(1);
  // 1 minus the minimum is 2147483649, which wraps to -2147483647. The result is below zero, so
  // the hit counts as a death. Plain signed subtraction would be undefined here, so the wrap has
  // to be done on purpose.
  Hitter->SetDamage(std::numeric_limits<std::int32_t>::min());
  Hit();
  EXPECT_EQ(Target->CurrentHealth(), std::numeric_limits<std::int32_t>::min() + 1);
  EXPECT_THAT(Journal, ::testing::Contains("die 1>-2147483647"));
}

struct HealCase {
  const char* Name;
  int Start;
  int Amount;
  bool Overheal;
  int Expected;
  std::vector<std::string> Events;
};

// GoogleTest finds this overload by argument lookup and prints the case name in its messages
// instead of the raw bytes.
void PrintTo(const HealCase& c, std::ostream* os) { *os << c.Name; }

class DamageableHeal : public DamageableTest, public ::testing::WithParamInterface<HealCase> {};

TEST_P(DamageableHeal, AddsUpToTheCeilingAndReportsTheGain) {
  const HealCase& c = GetParam();
  Target->SetHealth(c.Start);
  Journal.clear();
  Target->TakeHeal(c.Amount, c.Overheal);
  EXPECT_EQ(Target->CurrentHealth(), c.Expected);
  EXPECT_THAT(Journal, ElementsAreArray(c.Events));
}

// Without overheal the sum is capped at the default of 10, so 8 + 5 gives 10 and a gain of 2, and
// a heal of 0 pulls 13 down to 10 for a gain of -3. The gain is health after minus health before.
// In the last case both the sum and that difference wrap, which still gives 1. No case raises a
// death, even where health ends below zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamageableHeal,
    ::testing::Values(HealCase{"CappedAtDefault", 8, 5, false, 10, {"changed 8>10", "healed 2"}},
                      HealCase{"Overheal", 8, 5, true, 13, {"changed 8>13", "healed 5"}},
                      HealCase{"ZeroPullsAnOverhealDown", 13, 0, false, 10, {"changed 13>10", "healed -3"}},
                      HealCase{"NegativeAmount", 10, -4, false, 6, {"changed 10>6", "healed -4"}},
                      HealCase{"RevivesTheDead", 0, 3, false, 3, {"changed 0>3", "healed 3"}},
                      HealCase{"StaysDeadWithoutDying", -5, 2, false, -3, {"changed -5>-3", "healed 2"}},
                      HealCase{"WrapsAround",
                               std::numeric_limits<std::int32_t>::max(),
                               1,
                               true,
                               std::numeric_limits<std::int32_t>::min(),
                               {"changed 2147483647>-2147483648", "healed 1"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DamageableTest, SettingZeroDiesEveryTimeAndAPositiveValueRevivesSilently) {
  Target->SetHealth(0);
  // Setting 0 on a target already at 0 raises the change and the death again, unlike a hit on a
  // dead target.
  Target->SetHealth(0);
  Target->SetHealth(5);
  EXPECT_THAT(Journal, ElementsAre("changed 10>0", "die 10>0", "changed 0>0", "die 0>0", "changed 0>5"));
}

TEST_F(DamageableTest, ARefillDuringTheHitSuppressesTheDeath) {
  Hitter->SetDamage(10);
  Target->OnHealthChanged.AddListener([](Damageable& d, int, int after) {
    // The inner SetHealth raises its own change before the hit goes on to damage taken. Death is
    // judged after that, finds 10, and is not raised. The test for 0 also stops the listener from
    // answering its own refill.
    if (after == 0) d.SetHealth(10);
  });
  EXPECT_THAT(Hit(), ElementsAre("changed 10>0", "changed 0>10", "taken 10", "done 10"));
  EXPECT_EQ(Target->CurrentHealth(), 10);
}

TEST_F(DamageableTest, LaterEventsReadTheValuesAgainAfterEarlierListeners) {
  Target->OnHealthChanged.AddListener([this](Damageable&, int before, int) {
    // The hit has already taken 2, from 10 to 8, when the damage becomes 7. The later events read
    // the new value, so they report 7 although only 2 was lost.
    if (before == 10) Hitter->SetDamage(7);
  });
  Hitter->SetDamage(2);
  EXPECT_THAT(Hit(), ElementsAre("changed 10>8", "taken 7", "done 7"));

  // A listener that hurts the target during a heal lowers the reported gain.
  Target->OnHealthChanged.AddListener([](Damageable& d, int before, int after) {
    // The heal goes from 8 to 10 and this listener then drops health to 1, so the gain is 1 - 8 =
    // -7. The exact values in the condition keep the nested change from setting it off again.
    if (before == 8 && after == 10) d.SetHealth(1);
  });
  Journal.clear();
  Target->TakeHeal(2, false);
  EXPECT_THAT(Journal, ElementsAre("changed 8>10", "changed 10>1", "healed -7"));
}

TEST_F(DamageableTest, TheDeathOfAHitReportsTheHealthLeftByEarlierListeners) {
  Hitter->SetDamage(3);
  Target->SetHealth(2);
  // SetHealth(-9) raises a change and a death of its own, from -1. The hit then raises its death
  // as well, with the 2 it started from and the -9 it finds now, so one hit gives two deaths.
  Target->OnDamageTaken.AddListener([](Damageable& d, Damager&, int) { d.SetHealth(-9); });
  // SetHealth(2) above has already noted a change from 10 to 2, which is not part of the hit.
  Journal.clear();
  Hitter->DoDamage(Target);
  EXPECT_THAT(Journal, ElementsAre("changed 2>-1", "taken 3", "changed -1>-9", "die -1>-9", "die 2>-9", "done 3"));
}

}  // namespace
