/*
 * Feeds a damager single pointers, references and whole ranges, and checks which targets it hits,
 * how hard and in what order. A listener added in the fixture writes each reported hit to Hits as
 * name plus damage, so one list shows order, amount and repeats. CurrentHealth confirms that the
 * reported damage also reached the target, which starts at 10.
 */
#include "gameplay/shooting/damager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <list>
#include <ranges>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "gameplay/shooting/damageable.h"
#include "support/runtime_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TheGame::Shooting::Damageable;
using TheGame::Shooting::Damager;

namespace {

/// Three named targets and a damager that notes the name of every target it reports a hit on.
class DamagerTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    for (const char* name : {"A", "B", "C"})
      Targets.push_back(&TestScene().CreateObject(name).AddComponent<Damageable>());
    Hitter = &TestScene().CreateObject("Hitter").AddComponent<Damager>();
    Hitter->OnDamageDone.AddListener([this](Damageable& d, Damager&, int damage) {
      Hits.push_back(d.GetSceneObject().Name() + std::to_string(damage));
    });
  }

  std::vector<Damageable*> Targets;
  Damager* Hitter = nullptr;
  std::vector<std::string> Hits;
};

TEST_F(DamagerTest, DamagesByOneByDefault) {
  EXPECT_EQ(Hitter->Damage(), 1);
  Hitter->DoDamage(Targets[0]);
  EXPECT_EQ(Targets[0]->CurrentHealth(), 9);
  EXPECT_THAT(Hits, ElementsAre("A1"));
}

TEST_F(DamagerTest, IgnoresMissingTargets) {
  // Taken while the target is alive, so that this reference outlives its target, unlike the empty
  // one used below.
  Engine::Ref<Damageable> gone(Targets[2]);
  Engine::Object::Destroy(&Targets[2]->GetSceneObject());
  // The cast gives the null a type, so the call resolves to the pointer form.
  Hitter->DoDamage(static_cast<Damageable*>(nullptr));
  Hitter->DoDamage(Engine::Ref<Damageable>());
  Hitter->DoDamage(gone);
  Hitter->DoDamage(std::vector<Damageable*>{});
  EXPECT_THAT(Hits, IsEmpty());
}

TEST_F(DamagerTest, HitsASequenceOnceInItsOrderSkippingNulls) {
  Hitter->SetDamage(2);
  // Targets[2] is listed twice and is hit twice, as repeats are not merged: 10 - 2 - 2 = 6.
  Hitter->DoDamage(std::vector<Damageable*>{Targets[2], nullptr, Targets[0], Targets[2]});
  EXPECT_THAT(Hits, ElementsAre("C2", "A2", "C2"));
  EXPECT_EQ(Targets[2]->CurrentHealth(), 6);
  EXPECT_EQ(Targets[1]->CurrentHealth(), 10);
}

TEST_F(DamagerTest, TakesAnyRangeOfPointersOrReferences) {
  Engine::Ref<Damageable> gone(Targets[1]);
  Engine::Object::Destroy(&Targets[1]->GetSceneObject());
  Hitter->DoDamage(std::list<Engine::Ref<Damageable>>{Targets[0], gone, Targets[2]});
  Hitter->DoDamage(std::array<Damageable*, 1>{Targets[2]});
  Hitter->DoDamage(Targets | std::views::take(1));
  // The list gives A1 and C1 with the destroyed target left out, the array C1, and the one-element
  // view A1.
  EXPECT_THAT(Hits, ElementsAre("A1", "C1", "C1", "A1"));
}

}  // namespace
