/*
 * Checks an area that keeps a list of targets from trigger enter and exit reports, and hands it
 * out as a live view. Targets start far away; Enter and Leave move them and run physics steps,
 * because the list changes on reports and not on a query. The tests then read the view by name or
 * pass it to a damager whose hits are recorded. Much of the coverage concerns entries that change
 * mid-walk, die without an exit, or outlive a mask change.
 */
#include "gameplay/shooting/trigger_damage_area.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ranges>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/object.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/shooting/damageable.h"
#include "gameplay/shooting/damager.h"
#include "support/runtime_fixture.h"

using Engine::BoxCollider2D;
using Engine::CircleCollider2D;
using Engine::LayerMask;
using Engine::SceneObject;
using Engine::Vector2;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using TheGame::OverlapSequence;
using TheGame::Shooting::Damageable;
using TheGame::Shooting::Damager;
using TheGame::Shooting::TriggerDamageArea;

namespace {

// A null entry shows as "-", which lets a test tell a dead entry that is still listed from one
// that has been removed.
std::vector<std::string> Names(const OverlapSequence<Damageable>& targets) {
  std::vector<std::string> names;
  for (Damageable* target : targets) names.push_back(target != nullptr ? target->GetSceneObject().Name() : "-");
  return names;
}

/// A 2 x 2 trigger area at the origin that counts layers 0 and 3, and targets that start far away.
class TriggerDamageAreaTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    SceneObject& object = TestScene().CreateObject("Area");
    auto& collider = object.AddComponent<BoxCollider2D>();
    collider.SetSize({2, 2});
    // Made a trigger by hand, as this area is added to a live scene object; the automatic switch
    // is checked on templates further down.
    collider.SetIsTrigger(true);
    Area = &object.AddComponent<TriggerDamageArea>();
    Area->SetLayers(LayerMask::FromLayers({0, 3}));
    Hitter = &TestScene().CreateObject("Hitter").AddComponent<Damager>();
    Hitter->OnDamageDone.AddListener(
        [this](Damageable& target, Damager&, int) { Hits.push_back(target.GetSceneObject().Name()); });
  }

  Damageable& Target(const char* name, int layer = 0) {
    SceneObject& object = TestScene().CreateObject(name);
    object.SetLayer(layer);
    // At (50, 50) the target is far outside the 2 x 2 box, so it gets listed after a test moves it
    // in.
    object.GetTransform().SetPosition({50, 50, 0});
    object.AddComponent<CircleCollider2D>().SetRadius(0.1f);
    return object.AddComponent<Damageable>();
  }
  /// Moves the target and runs two physics steps, so that the world reports the change.
  void MoveTo(Engine::Component& target, Vector2 position) {
    target.GetTransform().SetPosition({position, 0});
    Frames(2, 0.02f);
  }
  void Enter(Engine::Component& target) { MoveTo(target, {0, 0}); }
  void Leave(Engine::Component& target) { MoveTo(target, {50, 50}); }

  TriggerDamageArea* Area = nullptr;
  Damager* Hitter = nullptr;
  std::vector<std::string> Hits;
};

TEST_F(TriggerDamageAreaTest, HoldsWhatIsInsideAsALiveView) {
  Damageable& first = Target("First");
  Damageable& second = Target("Second", 3);
  // Taken while the area is empty and never fetched again, so each later change must show through
  // this same view.
  const OverlapSequence<Damageable> view = Area->Overlap();
  EXPECT_THAT(Names(view), IsEmpty());

  Enter(first);
  Enter(second);
  // Compared without order, so these tests do not tie the area to a listing order.
  EXPECT_THAT(Names(view), UnorderedElementsAre("First", "Second"));
  Hitter->DoDamage(view);
  EXPECT_THAT(Hits, UnorderedElementsAre("First", "Second"));

  Leave(first);
  EXPECT_THAT(Names(view), UnorderedElementsAre("Second"));
  Leave(second);
  EXPECT_THAT(Names(view), IsEmpty());
}

TEST_F(TriggerDamageAreaTest, EmptyAreaDamagesNothing) {
  Target("Away");
  Frames(2, 0.02f);
  // Counts entries directly, so a null entry would be noticed as well.
  EXPECT_EQ(std::ranges::distance(Area->Overlap()), 0);
  Hitter->DoDamage(Area->Overlap());
  EXPECT_THAT(Hits, IsEmpty());
}

TEST_F(TriggerDamageAreaTest, IgnoresCollidersOutsideTheLayersAndWithoutADamageable) {
  Damageable& masked = Target("Masked", 5);
  // Left at the origin, inside the area and on an accepted layer, but with no Damageable to list.
  SceneObject& wall = TestScene().CreateObject("Wall");
  wall.AddComponent<CircleCollider2D>().SetRadius(0.1f);
  Enter(masked);
  EXPECT_THAT(Names(Area->Overlap()), IsEmpty());
  Leave(masked);
  EXPECT_THAT(Names(Area->Overlap()), IsEmpty());
  // Meeting a collider without a Damageable is normal and must not be logged.
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(TriggerDamageAreaTest, ExitCountsOnlyWhenTheLayerIsInTheMaskAtThatMoment) {
  Damageable& kept = Target("Kept", 3);
  Damageable& removed = Target("Removed", 3);
  Enter(kept);
  Enter(removed);

  // Layer 3 leaves the mask: its targets' exits are ignored, so they stay listed.
  Area->SetLayers(LayerMask::FromLayers({0}));
  // Kept is now physically far away yet still listed, as its exit was reported while layer 3 was
  // masked out.
  Leave(kept);
  EXPECT_THAT(Names(Area->Overlap()), UnorderedElementsAre("Kept", "Removed"));

  // Back in the mask: the next exit counts.
  Area->SetLayers(LayerMask::FromLayers({0, 3}));
  Leave(removed);
  // Restoring the mask does not replay the missed exit, so Kept remains although it is outside.
  EXPECT_THAT(Names(Area->Overlap()), UnorderedElementsAre("Kept"));

  // Likewise when the target's own layer changes while it is inside.
  Damageable& moved = Target("Moved");
  Enter(moved);
  // The layer is checked when the exit is reported: the target entered on layer 0 but leaves on 5,
  // so it stays listed.
  moved.GetSceneObject().SetLayer(5);
  Leave(moved);
  EXPECT_THAT(Names(Area->Overlap()), UnorderedElementsAre("Kept", "Moved"));
}

TEST_F(TriggerDamageAreaTest, ATargetWithTwoCollidersIsListedOnceAndLeavesWhenEitherDoes) {
  // Runs once for each collider, so the result cannot depend on which was added first.
  for (const bool secondLeaves : {false, true}) {
    SCOPED_TRACE(secondLeaves ? "second collider leaves" : "first collider leaves");
    Damageable& target = Target(secondLeaves ? "SecondLeaves" : "FirstLeaves");
    auto& second = target.GetSceneObject().AddComponent<BoxCollider2D>();
    second.SetSize({0.2f, 0.2f});
    Enter(target);
    EXPECT_EQ(std::ranges::distance(Area->Overlap()), 1);
    Hitter->DoDamage(Area->Overlap());
    // Two colliders inside still mean one entry and one hit: 10 - 1 = 9, not 8.
    EXPECT_EQ(target.CurrentHealth(), 9);

    // One collider leaves the world while the other stays inside.
    if (secondLeaves) {
      second.SetEnabled(false);
    } else {
      target.GetSceneObject().GetComponent<CircleCollider2D>()->SetEnabled(false);
    }
    // Read before another frame runs, so disabling a collider must report its exit at once.
    EXPECT_THAT(Names(Area->Overlap()), IsEmpty());
    // Further steps must not list the target again through the collider that stayed inside.
    Frames(2, 0.02f);
    EXPECT_THAT(Names(Area->Overlap()), IsEmpty());
    // Clears the remaining collider out of the area before the next round counts entries.
    Leave(target);
  }
}

TEST_F(TriggerDamageAreaTest, TargetsThatLeaveOrDieDuringDamageAreStillWalkedSafely) {
  Damageable& first = Target("First");
  Damageable& second = Target("Second");
  Damageable& third = Target("Third");
  for (Damageable* target : {&first, &second, &third}) Enter(*target);
  // Each hit target leaves the world at once, which reports its exit in the middle of the walk.
  for (Damageable* target : {&first, &second, &third}) {
    // Deactivating the object inside the damage callback changes the area's list while DoDamage is
    // still iterating over it.
    target->OnDamageTaken.AddListener([](Damageable& hit, Damager&, int) { hit.GetSceneObject().SetActive(false); });
  }
  Hitter->DoDamage(Area->Overlap());
  // All three names must appear: removing the current entry may neither skip the next target nor
  // end the walk early.
  EXPECT_THAT(Hits, UnorderedElementsAre("First", "Second", "Third"));
  EXPECT_THAT(Names(Area->Overlap()), IsEmpty());
}

TEST_F(TriggerDamageAreaTest, ATargetDestroyedWithoutExitReadsAsNullAndIsSkipped) {
  Damageable& target = Target("Target");
  Enter(target);
  const OverlapSequence<Damageable> view = Area->Overlap();
  // Destroys just the Damageable component; its object and collider live on.
  Engine::Object::DestroyImmediately(&target);  // the collider stays inside, so no exit comes
  // The entry keeps its place and reads as null, so whoever walks the view must check for null.
  EXPECT_THAT(Names(view), UnorderedElementsAre("-"));
  Hitter->DoDamage(view);
  EXPECT_THAT(Hits, IsEmpty());

  // The dead entry goes once another target enters.
  Damageable& next = Target("Next");
  Enter(next);
  EXPECT_THAT(Names(view), UnorderedElementsAre("Next"));
}

TEST_F(TriggerDamageAreaTest, AViewOutlivingItsAreaIsEmpty) {
  Enter(Target("Target"));
  const OverlapSequence<Damageable> view = Area->Overlap();
  // The view was taken while a target was listed; with its source gone it must read as empty and
  // not reach into the destroyed area.
  Engine::Object::DestroyImmediately(&Area->GetSceneObject());
  EXPECT_THAT(Names(view), IsEmpty());
}

TEST_F(TriggerDamageAreaTest, ACopyStartsEmptyAndFillsFromItsOwnCollider) {
  Enter(Target("Target"));
  // The copy takes over the layers but not the list of targets, which belongs to the original's
  // collider.
  auto& copy = Engine::Instantiate(*Area);
  EXPECT_EQ(copy.Layers(), Area->Layers());
  EXPECT_THAT(Names(copy.Overlap()), IsEmpty());
  // The copied collider overlaps the target from the start, so the world needs steps to report
  // that as an enter.
  Frames(2, 0.02f);
  EXPECT_THAT(Names(copy.Overlap()), UnorderedElementsAre("Target"));
}

TEST_F(TriggerDamageAreaTest, AddingTheAreaWhileAuthoringSwitchesItsColliderToTrigger) {
  SceneObject& withCollider = Engine::AssetStore::CreateTemplate("WithCollider");
  // The collider has to exist before the area is added, because the switch happens during that
  // AddComponent.
  auto& collider = withCollider.AddComponent<CircleCollider2D>();
  ASSERT_FALSE(collider.IsTrigger());
  withCollider.AddComponent<TriggerDamageArea>();
  EXPECT_TRUE(collider.IsTrigger());

  // Without a collider there is nothing to switch; a failing hook would only show in the log.
  SceneObject& bare = Engine::AssetStore::CreateTemplate("Bare");
  bare.AddComponent<TriggerDamageArea>();
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

}  // namespace
