/*
 * Checks how a floor fills its place points with random copies of templates and turns the copies'
 * fire changes into floor events. A typical test builds a floor with MakeFloor, attaches Watch,
 * calls ReplaceAll, and then switches copies on and off. The listeners append words to Journal, so
 * one comparison checks both which events came and in what order. Tests of the random choice set
 * the generator's state just before ReplaceAll, because anything drawn in between would shift the
 * results.
 */
#include "gameplay/building_floor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/placeable.h"
#include "support/gameplay/test_building.h"
#include "support/runtime_fixture.h"

using Engine::Random;
using Engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TestSupport::TestBuilding;
using TheGame::BuildingFloor;
using TheGame::Placeable;

namespace {

/// Runs `Action` in its first frame, so that a test can act where destruction is deferred.
class FrameAction : public Engine::Component {
 public:
  std::function<void()> Action;

 protected:
  void onFrame() override {
    // Emptying Action before the call makes it run once, although onFrame comes again in later
    // frames.
    if (Action) std::exchange(Action, nullptr)();
  }
};

/// A generator position whose next `Value()` is exactly 0.
Random::State StateDrawingZero() { return Random::State{0}; }

/// A generator position whose next `Value()` is exactly 1: the output mixes the state as
/// rotate(((s >> 18) ^ s) >> 27, s >> 59), so the all-ones mix with no rotation is undone here.
Random::State StateDrawingOne() {
  // The 32 ones sit in bits 27 to 58, leaving the top five bits zero for a rotation of 0. XORing
  // in the shifts by 18, 36 and 54 inverts s ^ (s >> 18); the next term, a shift by 72, would be
  // past the 64 bits.
  const std::uint64_t mixed = std::uint64_t{0xFFFFFFFFu} << 27;
  return Random::State{mixed ^ (mixed >> 18) ^ (mixed >> 36) ^ (mixed >> 54)};
}

class BuildingFloorTest : public TestSupport::RuntimeFixture {
 public:
  /// A live floor with place points at x = 0, 1, 2 … filled from `templates`.
  BuildingFloor& MakeFloor(int points, float probability, const std::vector<Placeable*>& templates) {
    // The object is live before its fields are filled, so the copies appear when a test calls
    // ReplaceAll, not here.
    Engine::SceneObject& object = TestScene().CreateObject("Floor");
    auto& floor = object.AddComponent<BuildingFloor>();
    floor.PlaceProbability = probability;
    for (Placeable* templ : templates) floor.Placeables.emplace_back(templ);
    for (int i = 0; i < points; ++i) {
      Engine::SceneObject& point = object.CreateChild("Point " + std::to_string(i));
      point.GetTransform().SetPosition({static_cast<float>(i), 0, 0});
      floor.Places.emplace_back(point.GetTransform());
    }
    return floor;
  }

  /// Writes the floor's events to `Journal`.
  void Watch(BuildingFloor& floor) {
    floor.OnAnyActivated.AddListener([this] { Journal.push_back("any"); });
    floor.OnFirstActivated.AddListener([this] { Journal.push_back("first"); });
    floor.OnWholeFloorActivated.AddListener([this] { Journal.push_back("whole"); });
    floor.OnWholeFloorDeactivated.AddListener([this] { Journal.push_back("dark"); });
  }

  static std::vector<Placeable*> PlacedOf(const BuildingFloor& floor) {
    std::vector<Placeable*> placed;
    for (const auto& pair : floor.PlacedObjects()) placed.push_back(pair.PlacedObject.Get());
    return placed;
  }

  std::vector<std::string> Journal;
};

TEST_F(BuildingFloorTest, TheExplosionPointIsTheFloorItselfUnlessContentSetOne) {
  BuildingFloor& plain = MakeFloor(0, 1, {});
  EXPECT_EQ(plain.ExplosionPoint.Get(), &plain.GetTransform());

  Engine::SceneObject& object = TestScene().CreateObject("Floor");
  // Kept inactive while the point is assigned, so the floor comes alive with ExplosionPoint
  // already set and must not put its own transform there.
  object.SetActive(false);
  auto& floor = object.AddComponent<BuildingFloor>();
  Engine::Transform& point = object.CreateChild("Blast").GetTransform();
  floor.ExplosionPoint = point;
  object.SetActive(true);
  EXPECT_EQ(floor.ExplosionPoint.Get(), &point);
}

TEST_F(BuildingFloorTest, FillsEveryPointInOrderWithCopiesKeepingTheTemplatesLocalPlacement) {
  Placeable& templ = TestBuilding::PlainTemplate();
  // The offset must survive as a local one: under the point at x = 2 the copy stands at (2, 1, 0).
  templ.GetTransform().SetLocalPosition({0, 1, 0});
  BuildingFloor& floor = MakeFloor(3, 1, {&templ});
  floor.ReplaceAll();

  ASSERT_EQ(floor.PlacedObjects().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& pair = floor.PlacedObjects()[i];
    EXPECT_EQ(pair.PlacePoint.Get(), floor.Places[i].Get());
    ASSERT_TRUE(pair.PlacedObject);
    EXPECT_NE(pair.PlacedObject.Get(), &templ);
    EXPECT_EQ(pair.PlacedObject->GetTransform().Parent(), floor.Places[i].Get());
    EXPECT_EQ(pair.PlacedObject->GetTransform().Position(), Vector3(static_cast<float>(i), 1, 0));
  }
}

TEST_F(BuildingFloorTest, DrawsOnceAPointAndChoosesATemplateOnlyForAFilledOne) {
  Placeable& a = TestBuilding::PlainTemplate("A");
  Placeable& b = TestBuilding::PlainTemplate("B");
  BuildingFloor& floor = MakeFloor(12, 0.5f, {&a, &b});

  // Rehearses the draws from the same state: one Value per point, then one Range only if the point
  // is filled. An extra or missing draw in ReplaceAll would shift the later results away from this
  // list.
  const Random::State start = Random::GetState();
  std::vector<std::string> expected;
  for (int i = 0; i < 12; ++i) {
    if (Random::Value() <= 0.5f) expected.push_back(std::to_string(i) + (Random::Range(0, 2) == 0 ? "A" : "B"));
  }
  Random::SetState(start);
  floor.ReplaceAll();

  std::vector<std::string> placed;
  for (const auto& pair : floor.PlacedObjects()) {
    // Cutting the six characters of "Point " leaves the index, so template B on point 7 reads
    // "7B".
    placed.push_back(pair.PlacePoint->GetSceneObject().Name().substr(6) + pair.PlacedObject->GetSceneObject().Name());
  }
  EXPECT_EQ(placed, expected);
  EXPECT_GT(placed.size(), 0u);
  EXPECT_LT(placed.size(), 12u);
}

TEST_F(BuildingFloorTest, ProbabilityZeroFillsOnlyOnAnExactZeroDraw) {
  BuildingFloor& floor = MakeFloor(50, 0, {&TestBuilding::PlainTemplate()});
  // The first draw is 0 and passes 0 <= 0; the later points draw above 0 and stay empty.
  Random::SetState(StateDrawingZero());
  floor.ReplaceAll();
  ASSERT_EQ(floor.PlacedObjects().size(), 1u);
  EXPECT_EQ(floor.PlacedObjects()[0].PlacePoint.Get(), floor.Places[0].Get());
}

TEST_F(BuildingFloorTest, ProbabilityOneFillsEvenOnADrawOfExactlyOne) {
  Random::SetState(StateDrawingOne());
  ASSERT_EQ(Random::Value(), 1.0f);
  BuildingFloor& floor = MakeFloor(1, 1, {&TestBuilding::PlainTemplate()});
  // Set again because the check above used up the draw.
  Random::SetState(StateDrawingOne());
  floor.ReplaceAll();
  EXPECT_EQ(floor.PlacedObjects().size(), 1u);
}

TEST_F(BuildingFloorTest, ReplacingDestroysTheOldCopiesAndTakesAwayExactlyTheFloorsListeners) {
  BuildingFloor& floor = MakeFloor(2, 1, {&TestBuilding::PlainTemplate()});
  Watch(floor);
  floor.ReplaceAll();
  Engine::Ref<Placeable> old = floor.PlacedObjects()[0].PlacedObject;
  old->OnActivated.AddListener([this] { Journal.push_back("content"); });

  auto& probe = TestScene().CreateObject("Probe").AddComponent<FrameAction>();
  // Inside a frame the old copy outlives ReplaceAll, which lets the test light it after the floor
  // has let go. Of the three listeners on OnActivated just the test's own is left, so lighting the
  // copy writes "content" and no "any".
  probe.Action = [&] {
    floor.ReplaceAll();
    ASSERT_TRUE(old) << "destruction waits for the frame's end";
    EXPECT_EQ(old->OnActivated.ListenerCount(), 1u);
    EXPECT_EQ(old->OnDeactivated.ListenerCount(), 0u);
    old->SetIsActive(true);
  };
  Frames(1);

  EXPECT_THAT(Journal, ElementsAre("content"));
  EXPECT_FALSE(old);
  ASSERT_EQ(floor.PlacedObjects().size(), 2u);
  for (Placeable* placed : PlacedOf(floor)) {
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->OnActivated.ListenerCount(), 2u);
    EXPECT_EQ(placed->OnDeactivated.ListenerCount(), 1u);
  }
}

TEST_F(BuildingFloorTest, ReportsTheFirstFireEachTimeADarkFloorCatchesAndWhenItGoesDark) {
  Placeable& templ = TestBuilding::PlainTemplate();
  // Bound on the template and carried over to the copies, where it runs ahead of the floor's
  // listeners: "own" comes before "any".
  templ.OnActivated.Bind(templ, [journal = &Journal](Placeable&) { journal->push_back("own"); });
  BuildingFloor& floor = MakeFloor(2, 1, {&templ});
  Watch(floor);
  floor.ReplaceAll();
  const std::vector<Placeable*> placed = PlacedOf(floor);

  placed[0]->SetIsActive(true);
  placed[1]->SetIsActive(true);
  EXPECT_TRUE(floor.IsFloorActive());
  placed[0]->SetIsActive(false);
  // The mark shows that putting out one of two burning copies reports nothing; "dark" comes after
  // it, with the last fire.
  Journal.push_back("|");
  placed[1]->SetIsActive(false);
  EXPECT_FALSE(floor.IsFloorActive());
  placed[1]->SetIsActive(true);
  EXPECT_THAT(Journal, ElementsAre("own", "any", "first", "own", "any", "|", "dark", "own", "any", "first"));
}

TEST_F(BuildingFloorTest, ActivatingTheWholeFloorLightsEveryCopyThenReports) {
  BuildingFloor& floor = MakeFloor(3, 1, {&TestBuilding::PlainTemplate()});
  Watch(floor);
  floor.ReplaceAll();
  // With one copy already burning, the other two add "any" twice and no "first", since the floor
  // is not dark.
  PlacedOf(floor)[1]->SetIsActive(true);
  Journal.clear();
  floor.ActivateWholeFloor();
  EXPECT_THAT(Journal, ElementsAre("any", "any", "whole"));
  for (Placeable* placed : PlacedOf(floor)) EXPECT_TRUE(placed->IsActive());
}

TEST_F(BuildingFloorTest, AFloorWithNothingPlacedIsNeverActiveYetStillReportsBeingActivatedWhole) {
  BuildingFloor& floor = MakeFloor(0, 1, {});
  Watch(floor);
  floor.ReplaceAll();
  floor.ActivateWholeFloor();
  EXPECT_FALSE(floor.IsFloorActive());
  EXPECT_THAT(Journal, ElementsAre("whole"));
}

TEST_F(BuildingFloorTest, MissingTemplatesFailOnlyWhenAPointIsToBeFilledAndEmptyPointsAreSkipped) {
  BuildingFloor& none = MakeFloor(1, 1, {});
  EXPECT_THROW(none.ReplaceAll(), Engine::ArgumentOutOfRangeError);
  none.PlaceProbability = 0;
  // A fixed seed keeps the draw repeatable; even with probability 0, a draw of exactly 0 would
  // fill the point and throw.
  Random::Seed(1);
  EXPECT_NO_THROW(none.ReplaceAll());

  BuildingFloor& missing = MakeFloor(1, 1, {nullptr});
  EXPECT_THROW(missing.ReplaceAll(), Engine::NullReferenceError);

  BuildingFloor& holes = MakeFloor(2, 1, {&TestBuilding::PlainTemplate()});
  // Places becomes null, Point 0, Point 1, and the next line destroys Point 1, so just index 1 can
  // be filled. Skipped points leave no entry in PlacedObjects.
  holes.Places.insert(holes.Places.begin(), nullptr);
  Engine::Object::Destroy(&holes.Places[2]->GetSceneObject());
  holes.ReplaceAll();
  ASSERT_EQ(holes.PlacedObjects().size(), 1u);
  EXPECT_EQ(holes.PlacedObjects()[0].PlacePoint.Get(), holes.Places[1].Get());
}

}  // namespace
