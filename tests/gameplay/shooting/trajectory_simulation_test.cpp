/*
 * Checks the arc that a simulated jet lays out from its fire point: where points fall, where a
 * wall cuts it short, and which collider it reports. Each test poses a jet and perhaps a wall,
 * runs a physics step, then reads Segments and HitObject, which are rebuilt on each step. Fields
 * such as Mask and MaxSegmentCount are set before the step that should use them. Expected points
 * follow from launch speed, which is strength times the physics step length, and from gravity.
 */
#include "gameplay/shooting/trajectory_simulation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector_math.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "support/runtime_fixture.h"
#include "support/vector_matchers.h"

using Engine::Vector3;
using TestSupport::Vector3Near;
using TheGame::Shooting::TrajectorySimulation;

namespace {

constexpr float Tolerance = 1e-4f;
// Serves as the frame length; it matches the physics step, so one frame gives one rebuild of the
// arc.
constexpr float Step = 0.02f;

class TrajectorySimulationTest : public TestSupport::RuntimeFixture {
 public:
  /// A simulation on its own object (its fire point left unset) at `position`, turned by `rotation`.
  TrajectorySimulation& Jet(Vector3 position = {0, 0, 0}, Engine::Quaternion rotation = Engine::QuaternionIdentity()) {
    Engine::SceneObject& object = TestScene().CreateObject("Jet");
    object.GetTransform().SetPositionAndRotation(position, rotation);
    return object.AddComponent<TrajectorySimulation>();
  }

  /// A wall whose near face is the plane x = `nearX`, wide and high enough to catch the jet.
  Engine::BoxCollider& WallAt(float nearX, int layer = 0) {
    Engine::SceneObject& object = TestScene().CreateObject("Wall");
    object.SetLayer(layer);
    // The box is 1 thick and placed by its centre, so the centre goes half a unit behind the face:
    // nearX = 1 gives 1.5.
    object.GetTransform().SetPosition({nearX + 0.5f, 0, 0});
    auto& wall = object.AddComponent<Engine::BoxCollider>();
    wall.SetSize({1, 20, 20});
    return wall;
  }

  /// One frame with exactly one physics step.
  void PhysicsStep() { Frames(1, Step); }
};

TEST_F(TrajectorySimulationTest, WithNothingInRangeTheDefaultArcHoldsTenFallingPoints) {
  TrajectorySimulation& jet = Jet({1, 2, 3});
  PhysicsStep();

  const std::vector<Vector3>& points = jet.Segments();
  // Ten points include the fire point itself, so the arc has nine segments.
  ASSERT_EQ(points.size(), 10u);
  EXPECT_EQ(jet.HitObject(), nullptr);
  EXPECT_THAT(points[0], Vector3Near({1, 2, 3}, Tolerance));
  // Launch speed 500 × 0.02 = 10 along +x: one segment takes 0.2 s and gravity acts before it is laid.
  EXPECT_THAT(points[1], Vector3Near(Vector3(1, 2, 3) + Vector3(10, -9.81f * 0.2f, 0) * 0.2f, Tolerance));
  for (std::size_t i = 1; i < points.size(); ++i) {
    EXPECT_GT(points[i].x, points[i - 1].x) << i;
    EXPECT_LT(points[i].y, points[i - 1].y) << i;
    EXPECT_NEAR(points[i].z, 3, Tolerance) << i;
  }
}

TEST_F(TrajectorySimulationTest, EveryStepRebuildsTheArcInTheSameStorage) {
  TrajectorySimulation& jet = Jet();
  PhysicsStep();
  // An unchanged data pointer after the second step shows that the vector was refilled, not
  // reallocated.
  const Vector3* storage = jet.Segments().data();
  // Copied by value, because the next step overwrites the vector's elements.
  const Vector3 firstEnd = jet.Segments().back();

  jet.GetTransform().SetPosition({0, 5, 0});
  PhysicsStep();
  EXPECT_EQ(jet.Segments().data(), storage);
  ASSERT_EQ(jet.Segments().size(), 10u);
  // Moving the jet 5 up must shift the last point by exactly that much, as the shape of the arc
  // does not depend on where it starts.
  EXPECT_THAT(jet.Segments().back(), Vector3Near(firstEnd + Vector3(0, 5, 0), Tolerance));
}

TEST_F(TrajectorySimulationTest, AWallOneUnitAlongTheRightAxisEndsTheArcOnItsSurface) {
  Engine::BoxCollider& wall = WallAt(1);
  TrajectorySimulation& jet = Jet();
  PhysicsStep();

  // One point is the fire point, the other the hit. The face at x = 1 is reached after a tenth of
  // the velocity (10, -1.962, 0), hence y = -0.1962.
  ASSERT_EQ(jet.Segments().size(), 2u);
  EXPECT_EQ(jet.HitObject(), &wall);
  // The first ray runs along the velocity after gravity's first change: (10, -1.962, 0).
  EXPECT_THAT(jet.Segments()[1], Vector3Near({1, -0.1962f, 0}, 1e-3f));
}

TEST_F(TrajectorySimulationTest, TheArcFollowsTheFirePointsWorldRightAxis) {
  // The fire point is a raised child of a turned aiming object: a quarter turn about y points its
  // right axis along world -z; a wall there is hit, one along the fire point's local +x is not.
  Engine::SceneObject& aim = TestScene().CreateObject("Aim");
  aim.GetTransform().SetRotation(Engine::Euler({0, 90, 0}));
  Engine::SceneObject& firePoint = aim.CreateChild("Fire Point");
  // A turn about y leaves a raise along y untouched, so the arc starts at (0, 3, 0) in the world.
  firePoint.GetTransform().SetLocalPosition({0, 3, 0});
  auto& jet = aim.AddComponent<TrajectorySimulation>();
  jet.FirePoint = firePoint.GetTransform();
  // A decoy across world +x: it would be hit if the arc ignored the rotation.
  WallAt(1);
  Engine::SceneObject& behind = TestScene().CreateObject("Behind");
  // With a depth of 1 the wall's near face is at z = -1, one unit along the turned right axis.
  behind.GetTransform().SetPosition({0, 0, -1.5f});
  auto& behindWall = behind.AddComponent<Engine::BoxCollider>();
  behindWall.SetSize({20, 20, 1});
  PhysicsStep();

  EXPECT_EQ(jet.HitObject(), &behindWall);
  ASSERT_EQ(jet.Segments().size(), 2u);
  EXPECT_THAT(jet.Segments()[0], Vector3Near({0, 3, 0}, Tolerance));
  EXPECT_THAT(jet.Segments()[1], Vector3Near({0, 3 - 0.1962f, -1}, 1e-3f));
}

TEST_F(TrajectorySimulationTest, FewerThanTwoSegmentsLeaveOnlyTheFirePointAndNeverHit) {
  // The face is 0.1 away, well inside a first segment of about 2 units, so casting even one ray
  // would report a hit.
  WallAt(0.1f);
  // A limit of 1 leaves no room for a segment; 0 and negative limits must still yield the fire
  // point and not an empty list.
  for (int count : {1, 0, -3}) {
    SCOPED_TRACE("MaxSegmentCount " + std::to_string(count));
    TrajectorySimulation& jet = Jet({0, 1, 0});
    jet.MaxSegmentCount = count;
    PhysicsStep();
    ASSERT_EQ(jet.Segments().size(), 1u);
    EXPECT_THAT(jet.Segments()[0], Vector3Near({0, 1, 0}, Tolerance));
    EXPECT_EQ(jet.HitObject(), nullptr);
  }
}

TEST_F(TrajectorySimulationTest, OnlyCollidersOnTheMaskStopTheArc) {
  constexpr int FireLayer = 8;
  Engine::BoxCollider& wall = WallAt(1, FireLayer);
  TrajectorySimulation& jet = Jet();

  // The wall on layer 8 is left out, so the arc passes through it at full length. The same jet
  // gets a wider mask below, which shows that the mask is read on each step.
  jet.Mask = Engine::LayerMask::FromLayers({0});
  PhysicsStep();
  EXPECT_EQ(jet.HitObject(), nullptr);
  EXPECT_EQ(jet.Segments().size(), 10u);

  jet.Mask = Engine::LayerMask::FromLayers({0, FireLayer});
  PhysicsStep();
  EXPECT_EQ(jet.HitObject(), &wall);
  EXPECT_EQ(jet.Segments().size(), 2u);
}

TEST_F(TrajectorySimulationTest, AHitIsForgottenOnceTheWallIsGone) {
  Engine::BoxCollider& wall = WallAt(1);
  TrajectorySimulation& jet = Jet();
  PhysicsStep();
  ASSERT_EQ(jet.HitObject(), &wall);

  // Disabling the collider takes it out of the next step's rays; the old hit must be cleared, not
  // kept.
  wall.SetEnabled(false);
  PhysicsStep();
  EXPECT_EQ(jet.HitObject(), nullptr);
  EXPECT_EQ(jet.Segments().size(), 10u);
}

TEST_F(TrajectorySimulationTest, WithoutStrengthEveryPointIsTheFirePoint) {
  WallAt(0.5f);
  TrajectorySimulation& jet = Jet({0.2f, 1, -2});
  // A segment's time follows from the speed, so zero strength is an edge case: all ten points are
  // still written, and gravity does not pull them down.
  jet.FireStrength = 0;
  PhysicsStep();

  ASSERT_EQ(jet.Segments().size(), 10u);
  // The tolerance of 0 asks for exact equality with the fire point.
  for (const Vector3& point : jet.Segments()) EXPECT_THAT(point, Vector3Near({0.2f, 1, -2}, 0));
  EXPECT_EQ(jet.HitObject(), nullptr);
}

TEST_F(TrajectorySimulationTest, ShotStraightUpTheJetRisesAndFallsBackBesideTheFirePoint) {
  // Turns the right axis, along which the jet fires, to point straight up.
  TrajectorySimulation& jet = Jet({4, 0, 1}, Engine::FromToRotation({1, 0, 0}, {0, 1, 0}));
  EXPECT_THAT(jet.GetTransform().Right(), Vector3Near({0, 1, 0}, Tolerance));
  PhysicsStep();

  const std::vector<Vector3>& points = jet.Segments();
  ASSERT_EQ(points.size(), 10u);
  EXPECT_EQ(jet.HitObject(), nullptr);
  std::size_t top = 0;
  // Finds the highest point; the strict comparison keeps the first one on a tie.
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (points[i].y > points[top].y) top = i;
  }
  EXPECT_GT(top, 1u) << "it rises over several segments";
  // Rising strictly up to the top and falling strictly after it proves a single peak.
  for (std::size_t i = 1; i <= top; ++i) EXPECT_GT(points[i].y, points[i - 1].y) << i;
  for (std::size_t i = top + 1; i < points.size(); ++i) EXPECT_LT(points[i].y, points[i - 1].y) << i;
  EXPECT_LT(points.back().y, 0) << "it comes back down past the fire point";
  // Gravity acts along the firing line here, so nothing may push the jet sideways.
  for (const Vector3& point : points) {
    EXPECT_NEAR(point.x, 4, Tolerance);
    EXPECT_NEAR(point.z, 1, Tolerance);
  }
}

// One launch setting with its expected result. Name also becomes the suffix of the generated test,
// so it must be unique and use just letters, digits and underscores.
struct LaunchCase {
  const char* Name;
  float FixedStep;
  Vector3 Gravity;
  /// The second point of the arc from the origin along +x.
  Vector3 Expected;
};

// Adds a parameter to the jet fixture, so its helpers work in the parameterised test too.
class TrajectoryLaunch : public TrajectorySimulationTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(TrajectoryLaunch, FollowsThePhysicsStepLengthAndTheWorldsGravity) {
  const LaunchCase& c = GetParam();
  // Both settings must be in place before the frame runs, since the step computes launch speed and
  // fall from them.
  Engine::Time::SetFixedStep(c.FixedStep);
  Engine::Physics::SetGravity(c.Gravity);
  TrajectorySimulation& jet = Jet();
  // A frame longer than either step: its physics steps read the step length as their delta.
  Frames(1, 0.025f);
  // A frame of 0.025 s holds two whole steps of 0.01 s but one of 0.02 s. The arc is rebuilt from
  // scratch, so the number of steps does not change it.
  ASSERT_EQ(jet.Segments().size(), 10u);
  EXPECT_THAT(jet.Segments()[1], Vector3Near(c.Expected, Tolerance));
}

// At the default strength of 500, a step of 0.02 s gives speed 10 and 0.2 s for the first segment.
// Without gravity that is 10 × 0.2 = 2 along x; a sideways gravity of 5 first adds 5 × 0.2 = 1 to
// the z velocity.
INSTANTIATE_TEST_SUITE_P(Steps, TrajectoryLaunch,
                         ::testing::Values(
                             // speed 500 × 0.01 = 5: a segment takes 0.4 s
                             LaunchCase{"HalfStep", 0.01f, {0, -9.81f, 0}, Vector3(5, -9.81f * 0.4f, 0) * 0.4f},
                             LaunchCase{"NoGravity", 0.02f, {0, 0, 0}, {2, 0, 0}},
                             LaunchCase{"SidewaysGravity", 0.02f, {0, 0, 5}, Vector3(10, 0, 1) * 0.2f}),
                         [](const ::testing::TestParamInfo<LaunchCase>& info) { return std::string(info.param.Name); });

}  // namespace
