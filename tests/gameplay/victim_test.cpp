/*
 * Checks a victim that belongs to a building floor: it picks a skin and an animation variant when
 * it goes live, takes the nearest floor above it as its owner, and listens there for fires. Each
 * fire lit on that floor raises the victim's kill event, which tests count; the ragdoll and the
 * blast are called directly instead. `MakeFloor` gives a live floor and `PlaceVictim` a live
 * victim under it, so the floor has to exist first. A victim adds one listener to its floor and
 * must take away exactly that one, whichever of the two goes first.
 */
#include "gameplay/victim.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/building_floor.h"
#include "gameplay/int_range.h"
#include "gameplay/placeable.h"
#include "support/gameplay/test_building.h"
#include "support/gameplay/victim_figure.h"
#include "support/runtime_fixture.h"

using Engine::Vector3;
using TestSupport::TestBuilding;
using TestSupport::VictimFigure;
using TheGame::BuildingFloor;
using TheGame::IntRange;
using TheGame::Placeable;
using TheGame::Victim;

namespace {

class VictimTest : public TestSupport::RuntimeFixture {
 public:
  /// A live floor whose `points` place points each hold a plain placeable.
  BuildingFloor& MakeFloor(int points, const std::string& name = "Floor") {
    Engine::SceneObject& object = TestScene().CreateObject(name);
    auto& floor = object.AddComponent<BuildingFloor>();
    // At probability 1 every point is filled, so the tests can count on a fire for each point.
    floor.PlaceProbability = 1;
    floor.Placeables.emplace_back(TestBuilding::PlainTemplate());
    for (int i = 0; i < points; ++i) {
      Engine::SceneObject& point = object.CreateChild("Point " + std::to_string(i));
      // Points are 4 apart along x, starting at -6: two points stand at -6 and -2.
      point.GetTransform().SetLocalPosition({static_cast<float>(i) * 4 - 6, 0, -3});
      floor.Places.emplace_back(point.GetTransform());
    }
    // Last, because it fills the points from the lists set up above. With no points the floor
    // stays empty, which suits tests that need only an owner.
    floor.ReplaceAll();
    return floor;
  }

  /// A copy of the figure under `parent` (null: the scene's root), made live at once.
  static Victim& PlaceVictim(Engine::Transform* parent, IntRange variants = {0, 3}) {
    return Engine::Instantiate(VictimFigure::VictimTemplate(variants), parent, false);
  }

  static std::vector<Placeable*> PlacedOf(const BuildingFloor& floor) {
    std::vector<Placeable*> placed;
    for (const auto& pair : floor.PlacedObjects()) placed.push_back(pair.PlacedObject.Get());
    return placed;
  }

  static int ActiveSkins(const Victim& victim) {
    int active = 0;
    for (const auto& skin : victim.SkinVariants) active += skin->ActiveSelf() ? 1 : 0;
    return active;
  }

  static int Variant(const Victim& victim) { return victim.CachedAnimator->GetInteger("AnimationVariant"); }
};

// The top is left out: 0 to 3 gives 0, 1 and 2, and -2 to 0 gives -2 and -1. An empty range such
// as 4 to 4, or a reversed one, gives `Min`. With 201 samples, missing a value by chance is next
// to impossible.
TEST_F(VictimTest, DrawsItsAnimationVariantFromTheRangeLeavingOutItsTop) {
  const struct {
    IntRange Range;
    std::set<int> Expected;
  } cases[] = {
      {{0, 3}, {0, 1, 2}},
      {{-2, 0}, {-2, -1}},
      {{4, 4}, {4}},
      {{5, 1}, {5}},
  };
  BuildingFloor& floor = MakeFloor(0);
  for (const auto& c : cases) {
    Victim& victim = PlaceVictim(&floor.GetTransform(), c.Range);
    std::set<int> seen{Variant(victim)};
    for (int i = 0; i < 200; ++i) {
      victim.NewAnimationVariant();
      seen.insert(Variant(victim));
    }
    EXPECT_EQ(seen, c.Expected) << c.Range.Min << ".." << c.Range.Max;
  }
  EXPECT_TRUE(Log.Errors().empty());
  EXPECT_TRUE(Log.Warnings().empty()) << "the figure's controller has the parameter";
}

TEST_F(VictimTest, ShowsExactlyOneOfItsThreeSkinsAndEveryOneInTurn) {
  BuildingFloor& floor = MakeFloor(0);
  Victim& victim = PlaceVictim(&floor.GetTransform());
  ASSERT_EQ(victim.SkinVariants.size(), 3u);
  EXPECT_EQ(ActiveSkins(victim), 1) << "picked at creation";

  std::set<std::string> shown;
  // With even draws, 60 rounds miss one of the three skins about once in ten billion runs.
  for (int i = 0; i < 60; ++i) {
    victim.NewRandomSkin();
    ASSERT_EQ(ActiveSkins(victim), 1);
    for (const auto& skin : victim.SkinVariants) {
      if (skin->ActiveSelf()) shown.insert(skin->Name());
    }
  }
  EXPECT_EQ(shown, (std::set<std::string>{"Skin 0", "Skin 1", "Skin 2"}));
}

TEST_F(VictimTest, IsKilledOnEveryFireOfItsOwnFloorAndNoOther) {
  BuildingFloor& own = MakeFloor(2, "Own");
  BuildingFloor& other = MakeFloor(1, "Other");
  // The room puts a plain object between victim and floor, so the search has to go past the direct
  // parent.
  Engine::SceneObject& room = own.GetSceneObject().CreateChild("Room");
  Victim& victim = PlaceVictim(&room.GetTransform());
  ASSERT_EQ(victim.OwnerFloor(), &own) << "the nearest floor above it";
  int kills = 0;
  victim.OnKill.AddListener([&kills] { ++kills; });
  const std::vector<Placeable*> fires = PlacedOf(own);

  fires[0]->SetIsActive(true);
  EXPECT_EQ(kills, 1);
  PlacedOf(other)[0]->SetIsActive(true);
  EXPECT_EQ(kills, 1) << "another floor's fire";
  fires[1]->SetIsActive(true);
  EXPECT_EQ(kills, 2) << "the second fire in turn";
  // Going out raises nothing; lighting it again counts as a new fire. A victim is not limited to
  // one kill.
  fires[0]->SetIsActive(false);
  fires[0]->SetIsActive(true);
  EXPECT_EQ(kills, 3) << "a fire lit again";
}

TEST_F(VictimTest, TakesAwayExactlyItsOwnFloorListenerWhenDestroyed) {
  BuildingFloor& floor = MakeFloor(1);
  // Counted before any victim exists, so the checks below do not depend on listeners the floor may
  // already have.
  const std::size_t before = floor.OnAnyActivated.ListenerCount();
  Victim& kept = PlaceVictim(&floor.GetTransform());
  int kills = 0;
  kept.OnKill.AddListener([&kills] { ++kills; });
  // Copies of a live victim start out with its floor link; each must wire and unwire only its own.
  Victim& sameFloorCopy = Engine::Instantiate(kept, &floor.GetTransform());
  Victim& strayCopy = Engine::Instantiate(kept);
  EXPECT_EQ(strayCopy.OwnerFloor(), nullptr);
  // The live victim and the copy under the floor add one listener each; the copy at the root has
  // no floor and adds none.
  ASSERT_EQ(floor.OnAnyActivated.ListenerCount(), before + 2);

  Engine::Object::Destroy(&sameFloorCopy.GetSceneObject());
  Engine::Object::Destroy(&strayCopy.GetSceneObject());
  Frames(1);
  EXPECT_EQ(floor.OnAnyActivated.ListenerCount(), before + 1);
  // The kept victim still hears its floor, so the clean-up of the copies has not removed its
  // listener.
  PlacedOf(floor)[0]->SetIsActive(true);
  EXPECT_EQ(kills, 1);

  Engine::Object::Destroy(&kept.GetSceneObject());
  Frames(1);
  EXPECT_EQ(floor.OnAnyActivated.ListenerCount(), before);
}

TEST_F(VictimTest, OutlivingItsFloorOrGoingWithItIsHarmless) {
  BuildingFloor& first = MakeFloor(0, "First");
  Victim& orphan = PlaceVictim(&first.GetTransform());
  // Destroys the floor component alone; the scene object and the victim under it stay.
  Engine::Object::Destroy(&first);
  Frames(1);
  EXPECT_EQ(orphan.OwnerFloor(), nullptr);
  // The orphan has no floor left to take its listener from, and that must not log an error.
  Engine::Object::Destroy(&orphan.GetSceneObject());

  BuildingFloor& second = MakeFloor(0, "Second");
  PlaceVictim(&second.GetTransform());
  Engine::Object::Destroy(&second.GetSceneObject());
  Frames(1);
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(VictimTest, NotUnderAFloorItLogsOneLineAndStillPicksItsLooks) {
  Victim& victim = PlaceVictim(nullptr);
  ASSERT_EQ(Log.Errors().size(), 1u);
  EXPECT_NE(Log.Errors()[0].find("BuildingFloor"), std::string::npos);
  EXPECT_NE(Log.Errors()[0].find("Victim"), std::string::npos);
  EXPECT_EQ(victim.OwnerFloor(), nullptr);
  EXPECT_EQ(ActiveSkins(victim), 1);
  EXPECT_GE(Variant(victim), 0);
  EXPECT_LT(Variant(victim), 3);

  victim.TurnOnRagdoll();
  victim.Explode();
  ASSERT_EQ(Log.Errors().size(), 2u) << "one line for the blast it cannot aim";
  EXPECT_NE(Log.Errors()[1].find("ExplosionPoint"), std::string::npos);
}

TEST_F(VictimTest, TurnOnRagdollStopsTheAnimatorAndHandsEveryBodyToPhysics) {
  BuildingFloor& floor = MakeFloor(0);
  Victim& victim = PlaceVictim(&floor.GetTransform());
  ASSERT_EQ(victim.RagdollRigidbodies.size(), 4u);
  EXPECT_TRUE(victim.CachedAnimator->Enabled());
  for (const auto& body : victim.RagdollRigidbodies) EXPECT_TRUE(body->IsKinematic());
  // Height before physics takes over; five frames of 0.02, a tenth of a second of falling, must
  // lower it.
  const float standing = victim.RagdollRigidbodies[0]->GetTransform().Position().y;

  victim.TurnOnRagdoll();
  EXPECT_FALSE(victim.CachedAnimator->Enabled());
  for (const auto& body : victim.RagdollRigidbodies) EXPECT_FALSE(body->IsKinematic());
  Frames(5, 0.02f);
  EXPECT_LT(victim.RagdollRigidbodies[0]->GetTransform().Position().y, standing) << "the figure falls";
}

TEST_F(VictimTest, ExplodeBlastsFromTheFloorsExplosionPointAsItIsAtTheTime) {
  BuildingFloor& floor = MakeFloor(0);
  Victim& victim = PlaceVictim(&floor.GetTransform());
  Engine::SceneObject& blast = floor.GetSceneObject().CreateChild("Blast");
  blast.GetTransform().SetPosition({-3, 1, 0});
  // Set after the victim went live, so the point has to be read when the blast happens and not
  // remembered from the start. From x -3 the push goes towards +x.
  floor.ExplosionPoint = blast.GetTransform();

  victim.TurnOnRagdoll();
  victim.Explode();
  Frames(1, 0.02f);
  for (const auto& body : victim.RagdollRigidbodies) {
    EXPECT_GT(body->Velocity().x, 1.0f) << body->GetSceneObject().Name() << " is thrown away from the blast";
  }
}

TEST_F(VictimTest, FindsItsAnimatorWhenContentLeftItEmpty) {
  Victim& authored = VictimFigure::VictimTemplate();
  EXPECT_EQ(authored.CachedAnimator.Get(), authored.GetSceneObject().GetComponent<Engine::Animator>())
      << "adding the victim while authoring finds it";
  // Empties the field again, so the copy below has to find an animator of its own when it goes
  // live.
  authored.CachedAnimator = nullptr;

  BuildingFloor& floor = MakeFloor(0);
  Victim& victim = Engine::Instantiate(authored, &floor.GetTransform());
  EXPECT_EQ(victim.CachedAnimator.Get(), victim.GetSceneObject().GetComponent<Engine::Animator>());
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(VictimTest, WithoutAnAnimatorItLogsOneLineAndStillTurnsIntoARagdoll) {
  Victim& authored = VictimFigure::VictimTemplate();
  // Removed at once, so the copy made next has none to find.
  Engine::Object::DestroyImmediately(authored.CachedAnimator.Get());

  BuildingFloor& floor = MakeFloor(0);
  Victim& victim = Engine::Instantiate(authored, &floor.GetTransform());
  ASSERT_EQ(Log.Errors().size(), 1u);
  EXPECT_NE(Log.Errors()[0].find("Animator"), std::string::npos);
  EXPECT_EQ(ActiveSkins(victim), 1);

  // The missing animator must not stop the step that frees the bodies.
  victim.TurnOnRagdoll();
  for (const auto& body : victim.RagdollRigidbodies) EXPECT_FALSE(body->IsKinematic());
}

}  // namespace
