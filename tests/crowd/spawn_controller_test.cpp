/*
 * Checks where SpawnController puts the units of a wave and how it hands them to a UnitJobSystem.
 * Placement is random, so the tests seed the generator, spawn, seed it again with the same value
 * and repeat the draws to work out each expected position. That makes the number and order of
 * draws part of what is tested. The other tests let the first frame start the wave, or take away
 * the points, the template or the mover.
 */
#include "crowd/spawn_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/runtime_fixture.h"

using Engine::Random;
using Engine::Ref;
using Engine::Transform;
using Engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Differs from the points' coordinates, so a unit that kept the template's position can be
// recognised.
constexpr Vector3 TemplatePosition{7, 8, 9};

/// A spawner with a unit template and a mover; spawn points are added per test.
class SpawnControllerTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    // Stored under this name so that a later test can take the template away and look it up again.
    Engine::SceneObject& unit = Engine::AssetStore::CreateTemplate("Unit");
    unit.GetTransform().SetPosition(TemplatePosition);
    Mover = &TestScene().CreateObject("Mover").AddComponent<UnitJobSystem>();
    Spawner = &TestScene().CreateObject("Spawner").AddComponent<SpawnController>();
    Spawner->SetTemplate(&unit);
    Spawner->SetSystem(Mover);
  }

  Ref<Transform> Point(Vector3 position, Vector3 euler = {0, 0, 0}) {
    Transform& point = TestScene().CreateObject("Point").GetTransform();
    point.SetPosition(position);
    point.SetRotation(Engine::Euler(euler));
    return point;
  }

  UnitJobSystem* Mover = nullptr;
  SpawnController* Spawner = nullptr;
};

/// Where a unit spawned at `point` lands, drawing from the generator as the spawner does.
Vector3 ExpectedPlacement(Vector3 point) {
  // The order of the draws must match the spawner's: first the free axis, then the height. The
  // integer range excludes its upper end, so the height offset runs from -30 to 9, and a point at
  // y = 4 gives -26 to 13.
  Vector3 placed = TemplatePosition;
  if (point.z != 0) {
    const float x = Random::Range(-5.0f, 5.0f);
    placed = {x, point.y + static_cast<float>(Random::Range(-30, 10)), point.z};
  }
  // Not an else: a point with both axes set draws four times, and the second pair replaces the
  // first. For {12, 4, -20} the unit ends at x = 12 with a random z, and the point's z is lost.
  if (point.x != 0) {
    const float z = Random::Range(-5.0f, 5.0f);
    placed = {point.x, point.y + static_cast<float>(Random::Range(-30, 10)), z};
  }
  return placed;
}

TEST_F(SpawnControllerTest, PlacesEachUnitByItsPointsNonZeroAxes) {
  struct Case {
    const char* Name;
    Vector3 Point;
  };
  const Case cases[] = {
      {"z only: random x, point z", {0, 4, 20}},
      {"x only: point x, random z", {-15, 4, 0}},
      {"both: the x rule with fresh draws wins", {12, 4, -20}},
      {"neither: template position", {0, 4, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Spawner->SetPoints({Point(c.Point, {0, 45, 10})});
    Spawner->SetWaveCounter(6);
    Random::Seed(99);
    Spawner->Spawn();

    Random::Seed(99);
    ASSERT_EQ(Spawner->Transforms().size(), 6u);
    for (const Ref<Transform>& unit : Spawner->Transforms()) {
      // With one point the choice can only be 0, but it still uses up a draw, so it has to be
      // repeated here to keep the two sequences in step.
      EXPECT_EQ(Random::Range(0, 1), 0);
      const Vector3 expected = ExpectedPlacement(c.Point);
      EXPECT_EQ(unit->Position(), expected);
      EXPECT_EQ(unit->Rotation(), Engine::Euler({0, 45, 10}));
      EXPECT_EQ(unit->GetSceneObject().Name(), "Unit");
      EXPECT_EQ(unit->Parent(), nullptr);
    }
  }
}

TEST_F(SpawnControllerTest, DrawsThePointBeforeItsPlacementAndKeepsSpawnOrder) {
  const std::vector<Ref<Transform>> points = {Point({0, 0, 10}, {0, 90, 0}), Point({-10, 0, 0}, {0, 180, 0}),
                                              Point({0, 50, 0}, {0, 270, 0})};
  Spawner->SetPoints(points);
  // Enough units for this seed to pick each of the three points at least once, which the last line
  // checks.
  Spawner->SetWaveCounter(40);
  Random::Seed(3);
  Spawner->Spawn();

  Random::Seed(3);
  std::vector<int> used(3, 0);
  ASSERT_EQ(Spawner->Transforms().size(), 40u);
  for (const Ref<Transform>& unit : Spawner->Transforms()) {
    // The index comes before the placement draws. Points with one axis set use two draws and the
    // third point uses none, so a different order would upset the units that follow.
    const int a = Random::Range(0, 3);
    ++used[static_cast<std::size_t>(a)];
    const Transform& point = *points[static_cast<std::size_t>(a)];
    EXPECT_EQ(unit->Position(), ExpectedPlacement(point.Position()));
    EXPECT_EQ(unit->Rotation(), point.Rotation());
  }
  for (const int count : used) EXPECT_GT(count, 0);
}

TEST_F(SpawnControllerTest, StartSpawnsTheWaveAndHandsItToTheMover) {
  Spawner->SetPoints({Point({0, 0, 10})});
  Spawner->SetWaveCounter(3);
  // Spawn is not called here; the first frame starts the component, which spawns the wave and
  // passes it on.
  Frames(1);
  ASSERT_EQ(Spawner->Transforms().size(), 3u);
  ASSERT_TRUE(Mover->IsInitialized());
  ASSERT_EQ(Mover->TransformArray().Length(), 3);
  EXPECT_EQ(Mover->isDone.Length(), 3);
  for (int j = 0; j < 3; ++j)
    EXPECT_EQ(Mover->TransformArray()[j], Spawner->Transforms()[static_cast<std::size_t>(j)].Get());

  // Read after the first frame, so the rise of 2 units is measured over the next 60 frames alone.
  const Vector3 before = Spawner->Transforms()[0]->Position();
  Frames(60);
  EXPECT_NEAR(Spawner->Transforms()[0]->Position().y, before.y + 2, 1e-4f);
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(SpawnControllerTest, AWaveOfNoneLeavesTheMoverWithEmptyArrays) {
  // No points are set in this test, and that goes unreported when there is nothing to spawn. A
  // negative count acts like 0.
  for (const int count : {0, -4}) {
    Spawner->SetWaveCounter(count);
    Spawner->Spawn();
    EXPECT_THAT(Spawner->Transforms(), IsEmpty());
  }
  // The counter is still -4 when the spawner starts, and the mover is nevertheless initialised,
  // with arrays of length 0.
  Frames(2);
  EXPECT_THAT(Spawner->Transforms(), IsEmpty());
  EXPECT_TRUE(Mover->IsInitialized());
  EXPECT_EQ(Mover->_positions.Length(), 0);
  EXPECT_EQ(Mover->TransformArray().Length(), 0);
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(SpawnControllerTest, MissingContentIsLoggedAndSpawnsNothing) {
  struct Case {
    const char* Name;
    bool Template;
    int Points;  // 0: none, 1: one live point, 2: a live point and a destroyed one
    const char* Error;
  };
  const Case cases[] = {
      {"no template", false, 1, "SpawnController: no unit template to spawn."},
      {"no points", true, 0, "SpawnController: a spawn point is missing."},
      {"a destroyed point", true, 2, "SpawnController: a spawn point is missing."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case must see its own error alone, as the fixture and its log are shared by the whole
    // loop.
    Log.Clear();
    std::vector<Ref<Transform>> points;
    if (c.Points >= 1) points.push_back(Point({0, 0, 1}));
    if (c.Points == 2) {
      points.push_back(Point({0, 0, 2}));
      // The reference stays in the list while its object is gone. One such point stops the whole
      // wave, even though the other is live.
      Engine::Object::DestroyImmediately(&points.back()->GetSceneObject());
    }
    Spawner->SetPoints(points);
    Spawner->SetTemplate(c.Template ? Engine::AssetStore::FindTemplate("Unit") : nullptr);
    Spawner->SetWaveCounter(2);
    Spawner->Spawn();
    EXPECT_THAT(Spawner->Transforms(), IsEmpty());
    EXPECT_THAT(Log.Errors(), ElementsAre(c.Error));
  }
}

TEST_F(SpawnControllerTest, WithoutAMoverTheWaveSpawnsAndAnErrorIsLogged) {
  // Only the handover fails: the units are spawned first and stay in the spawner's list.
  Spawner->SetSystem(nullptr);
  Spawner->SetPoints({Point({0, 0, 1})});
  Spawner->SetWaveCounter(2);
  Frames(1);
  EXPECT_EQ(Spawner->Transforms().size(), 2u);
  EXPECT_THAT(Log.Errors(), ElementsAre("SpawnController: no UnitJobSystem to hand the units to."));
}

}  // namespace
