/*
 * Drives rigid bodies through the fixture's fixed steps of 0.02 s and compares the result with
 * hand-computed motion. Most tests place a unit cube, often without gravity so that a single
 * effect stands alone, change it through the body or its transform, step, and read position and
 * velocity back. Raycasts serve as a second witness that the colliders in the physics world are
 * where the transforms say. Force modes and explosions run as tables of cases, and the last tests
 * cover sleeping, leaving the world, losing the body and copying a template.
 */
#include "engine/physics/rigid_body.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/instantiate.h"
#include "physics_fixture.h"

using namespace Engine;

namespace {

// Repeats the size of the world's default gravity as a positive number, so the tests put in the
// sign themselves: a falling body has a velocity of -Gravity along y.
constexpr float Gravity = 9.81f;

class RigidBodyTest : public TestSupport::PhysicsFixture {
 public:
  /// A static floor whose top face lies at y = 0.
  BoxCollider& Floor() { return Box({0, -0.5f, 0}, {40, 1, 40}, "Floor"); }

  // Without gravity the body keeps the velocity it is given, so the change a test measures comes
  // from the call under test and not from falling.
  RigidBody& FloatingCube(Vector3 position, const std::string& name = "Body") {
    RigidBody& body = CubeBody(position, name);
    body.SetUseGravity(false);
    return body;
  }

  static Vector3 PositionOf(const RigidBody& body) { return body.GetTransform().Position(); }
};

// Gravity and placement -------------------------------------------------------------------------

TEST_F(RigidBodyTest, ADynamicBodyFallsUnderGravityForOneSecond) {
  RigidBody& body = CubeBody({0, 10, 0});
  Steps(50);
  const float fallen = 10.0f - PositionOf(body).y;
  // Stepping integrates the velocity first, so the drop is g·t²/2 plus g·t·step/2.
  EXPECT_NEAR(fallen, 0.5f * Gravity, 0.15f);
  // 50 steps of 0.02 s make one second, so the speed equals g. A second step hidden in each frame
  // would double it.
  EXPECT_NEAR(body.Velocity().y, -Gravity, 1e-3f) << "one step per frame, 50 steps";
  EXPECT_NEAR(PositionOf(body).x, 0.0f, 1e-5f);
}

TEST_F(RigidBodyTest, ABodyComesToRestOnAStaticFloorAndItsCollidersMoveWithIt) {
  Floor();
  RigidBody& body = CubeBody({0, 3, 0});
  SceneObject& hat = body.GetSceneObject().CreateChild("Hat");
  hat.GetTransform().SetLocalPosition({0, 1, 0});
  auto& hatCollider = hat.AddComponent<SphereCollider>();
  EXPECT_EQ(hatCollider.AttachedRigidBody(), &body);
  Steps(150);
  // The cube's centre rests half its height above the floor's top face at y = 0.
  EXPECT_NEAR(PositionOf(body).y, 0.5f, 0.05f);
  EXPECT_NEAR(body.Velocity().y, 0.0f, 0.05f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider.Get(), &hatCollider);
  // The hat's centre sits 1 above the cube's centre at 0.5, and its radius adds another 0.5, so
  // the ray from above meets it at y = 2.
  EXPECT_NEAR(hit.point.y, 2.0f, 0.06f);
}

TEST_F(RigidBodyTest, GravityCanBeSwitchedOffPerBodyOrChangedForTheWorld) {
  RigidBody& still = FloatingCube({0, 0, 0}, "Still");
  RigidBody& sideways = CubeBody({10, 0, 0}, "Sideways");
  Physics::SetGravity({0, 0, 2});
  Steps(50);
  EXPECT_EQ(PositionOf(still), Vector3(0, 0, 0));
  EXPECT_NEAR(sideways.Velocity().z, 2.0f, 1e-3f);
  // The new vector replaces the old gravity and is not added to it, so after a second of pull
  // along z nothing has moved along y.
  EXPECT_NEAR(PositionOf(sideways).y, 0.0f, 1e-5f);
}

TEST_F(RigidBodyTest, MovingADynamicBodysTransformTeleportsIt) {
  RigidBody& body = FloatingCube({0, 0, 0});
  body.SetVelocity({1, 0, 0});
  Steps(1);
  body.GetTransform().SetPosition({0, 5, 0});
  Steps(1);
  // The first step carries the body to x = 0.02, the teleport puts x back to 0, and the second
  // step adds 0.02 again. A body that ignored the move would stand at 0.04.
  EXPECT_NEAR(PositionOf(body).x, 0.02f, 1e-4f);
  EXPECT_NEAR(PositionOf(body).y, 5.0f, 1e-5f);
  EXPECT_NEAR(body.Velocity().x, 1.0f, 1e-5f) << "a teleport keeps the velocity";
}

TEST_F(RigidBodyTest, BodiesUnderOtherBodiesArePlacedAfterTheirParents) {
  SceneObject& parent = Place("Parent", {0, 10, 0});
  SceneObject& child = parent.CreateChild("Child");
  child.GetTransform().SetLocalPosition({3, 0, 0});
  child.AddComponent<BoxCollider>();
  // The child's body joins the world first, so a write-back in that order would drop it twice.
  RigidBody& childBody = child.AddComponent<RigidBody>();
  parent.AddComponent<BoxCollider>();
  RigidBody& parentBody = parent.AddComponent<RigidBody>();
  Steps(25);
  EXPECT_NEAR(PositionOf(childBody).y, PositionOf(parentBody).y, 1e-4f);
  EXPECT_NEAR(PositionOf(childBody).x, 3.0f, 1e-4f);
  // Half a second of falling is about 1.28, which puts the parent near y = 8.7. Without this check
  // two bodies that never moved would pass the comparison above.
  EXPECT_LT(PositionOf(parentBody).y, 9.0f);
}

TEST_F(RigidBodyTest, AStaticColliderThatGetsABodyStartsToFall) {
  BoxCollider& box = Box({0, 5, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
  RigidBody& body = box.GetSceneObject().AddComponent<RigidBody>();
  EXPECT_EQ(box.AttachedRigidBody(), &body);
  Steps(10);
  // Ten steps drop the body by about 0.22, to roughly y = 4.78. The ray below then has to meet the
  // top face at the new height, which shows that the old static shape is gone.
  EXPECT_LT(PositionOf(body).y, 4.9f);
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, PositionOf(body).y + 0.5f, 1e-3f);
}

TEST_F(RigidBodyTest, AColliderMovedUnderABodyBecomesPartOfIt) {
  RigidBody& body = CubeBody({0, 10, 0});
  BoxCollider& loose = Box({3, 10, 0}, {1, 1, 1}, "Loose");
  Steps(10);
  // The box is still static here and must not fall along, although the cube beside it has already
  // dropped.
  EXPECT_EQ(loose.GetTransform().Position().y, 10.0f);
  loose.GetTransform().SetParent(&body.GetTransform());
  EXPECT_EQ(loose.AttachedRigidBody(), &body);
  // Measured after the change of parent, so the comparison below is about keeping the offset and
  // not about which offset the two had.
  const float above = loose.GetTransform().Position().y - PositionOf(body).y;
  Steps(10);
  EXPECT_NEAR(loose.GetTransform().Position().y - PositionOf(body).y, above, 1e-4f) << "it falls with the body";
  EXPECT_LT(PositionOf(body).y, 9.5f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({3, 20, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider.Get(), &loose);
  EXPECT_NEAR(hit.point.y, loose.GetTransform().Position().y + 0.5f, 1e-3f);
}

// Kinematic bodies ------------------------------------------------------------------------------

TEST_F(RigidBodyTest, AKinematicBodyDoesNotFallAndFollowsItsTransform) {
  RigidBody& body = CubeBody({0, 5, 0});
  body.SetIsKinematic(true);
  Steps(50);
  EXPECT_EQ(PositionOf(body), Vector3(0, 5, 0));
  body.GetTransform().SetPosition({0, 5, 8});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, 0, 1}, hit));
  // The cube's centre is at z = 8 and its near face half a unit closer to the ray's origin, hence
  // 7.5.
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f) << "seen by the next query without a step";
  Steps(1);
  EXPECT_EQ(PositionOf(body), Vector3(0, 5, 8));
}

TEST_F(RigidBodyTest, AMovingKinematicBodyPushesADynamicOneAside) {
  RigidBody& pusher = CubeBody({0, 0, 0}, "Pusher");
  pusher.SetIsKinematic(true);
  RigidBody& pushed = FloatingCube({2, 0, 0}, "Pushed");
  for (int i = 1; i <= 40; ++i) {
    // Each step moves the pusher by 0.05, which over 0.02 s gives the 2.5 expected below. The last
    // move brings its centre to x = 2 and its front face to 2.5, so the pushed cube's centre has
    // to be near 3 or beyond.
    pusher.GetTransform().SetPosition({0.05f * static_cast<float>(i), 0, 0});
    Steps(1);
  }
  EXPECT_NEAR(pusher.Velocity().x, 2.5f, 0.01f) << "a kinematic body's velocity comes from its moves";
  EXPECT_GT(PositionOf(pushed).x, 2.9f);
}

TEST_F(RigidBodyTest, TurningKinematicOffHandsTheBodyToTheSimulation) {
  RigidBody& body = CubeBody({0, 5, 0});
  body.SetIsKinematic(true);
  Steps(10);
  body.SetIsKinematic(false);
  // With a mass of 1 an impulse of 100 gives a speed of 100. No step lies between the switch and
  // the impulse, so a switch put off until the next step would lose it.
  body.AddForce({0, 0, 100}, ForceMode::Impulse);
  EXPECT_NEAR(body.Velocity().z, 100.0f, 1e-3f) << "the switch takes effect at once";
  Steps(10);
  EXPECT_LT(PositionOf(body).y, 5.0f);
}

TEST_F(RigidBodyTest, KinematicBodiesIgnoreForces) {
  RigidBody& body = CubeBody({0, 0, 0});
  body.SetIsKinematic(true);
  body.AddForce({0, 0, 100}, ForceMode::VelocityChange);
  // The blast is 1.5 from the cube's nearest face and well within its radius of 10, so a dynamic
  // body would be thrown by it.
  body.AddExplosionForce(1000, {0, 0, -2}, 10);
  Steps(5);
  EXPECT_EQ(PositionOf(body), Vector3(0, 0, 0));
}

// Forces ------------------------------------------------------------------------------------------

struct ForceCase {
  const char* Name;
  ForceMode Mode;
  float AtOnce;      // velocity change right after the call
  float AfterSteps;  // velocity after two steps
};

class ForceModes : public RigidBodyTest, public ::testing::WithParamInterface<ForceCase> {};

// The mass of 2 separates the modes that divide by mass from those that don't: a force of 10 adds
// 10 / 2 * 0.02 = 0.1 in a step where an acceleration of 10 adds 0.2, and an impulse of 10 adds 5
// where a velocity change adds 10.
TEST_P(ForceModes, ChangeTheVelocityAsTheModeSays) {
  RigidBody& body = FloatingCube({0, 0, 0});
  body.SetMass(2);
  body.AddForce({10, 0, 0}, GetParam().Mode);
  EXPECT_NEAR(body.Velocity().x, GetParam().AtOnce, 1e-4f);
  // Two steps are run instead of one, because a force that wrongly stayed on would only show in
  // the second, as 0.2 in place of 0.1.
  Steps(2);
  EXPECT_NEAR(body.Velocity().x, GetParam().AfterSteps, 1e-4f) << "continuous forces last one step";
  EXPECT_NEAR(body.AngularVelocity().y, 0.0f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModes,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 0.0f, 10.0f / 2 * 0.02f},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 0.0f, 10.0f * 0.02f},
                                           ForceCase{"Impulse", ForceMode::Impulse, 5.0f, 5.0f},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 10.0f, 10.0f}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RigidBodyTest, AForceOffTheCentreAlsoTurnsTheBody) {
  RigidBody& body = FloatingCube({0, 0, 0});
  // The impulse points along z and acts 0.5 to the side along x, so it turns the body about y. The
  // check below takes the absolute value and leaves the sense of rotation open.
  body.AddForceAtPosition({0, 0, 1}, {0.5f, 0, 0}, ForceMode::Impulse);
  EXPECT_NEAR(body.Velocity().z, 1.0f, 1e-4f);
  EXPECT_GT(std::abs(body.AngularVelocity().y), 0.1f);
}

TEST_F(RigidBodyTest, DragSlowsABodyDownByTheStepShare) {
  RigidBody& body = FloatingCube({0, 0, 0});
  body.SetDrag(1);
  body.SetVelocity({10, 0, 0});
  Steps(1);
  // Drag divides the speed by 1 + drag * step, giving about 9.804. Multiplying by 1 - drag * step
  // would give 9.8, which the tolerance of 0.001 is tight enough to reject.
  EXPECT_NEAR(body.Velocity().x, 10.0f / (1.0f + 0.02f), 1e-3f);
}

TEST_F(RigidBodyTest, SettingsAreClampedToSensibleValues) {
  RigidBody& body = FloatingCube({0, 0, 0});
  body.SetMass(0);
  EXPECT_EQ(body.Mass(), RigidBody::MinimumMass);
  body.SetMass(-3);
  EXPECT_EQ(body.Mass(), RigidBody::MinimumMass);
  body.SetDrag(-1);
  EXPECT_EQ(body.Drag(), 0.0f);
  // Comes after the clamped values, so the impulse of 4 must be divided by 4 to reach 1 and not by
  // the minimum mass set before.
  body.SetMass(4);
  body.AddForce({4, 0, 0}, ForceMode::Impulse);
  EXPECT_NEAR(body.Velocity().x, 1.0f, 1e-5f) << "the new mass is used at once";
}

// Explosions --------------------------------------------------------------------------------------

struct ExplosionCase {
  const char* Name;
  Vector3 BodyAt;
  // At 0 the falloff is switched off and the full force acts at any distance. Otherwise the force
  // shrinks linearly and is gone at the radius.
  float Radius;
  // Lowers the point the direction is taken from, but not the one the distance is measured from:
  // with 1, the cube at x = 3 still gets a push of 1.5 in all, now split between x and y.
  float Upwards;
  ForceMode Mode;
  Vector3 Velocity;  // after one step
};

class Explosions : public RigidBodyTest, public ::testing::WithParamInterface<ExplosionCase> {};

// A unit cube at x = 3 is nearest to the blast at (2.5, 0, 0): 2.5 of a radius of 10 leaves 75 %
// of the force of 100, which over one step of 0.02 s adds 1.5 to a body of mass 1.
INSTANTIATE_TEST_SUITE_P(
    Blasts, Explosions,
    ::testing::Values(
        ExplosionCase{"PushesAwayWithLinearFalloff", {3, 0, 0}, 10, 0, ForceMode::Force, {1.5f, 0, 0}},
        ExplosionCase{"PushesTheOtherSideTheOtherWay", {-3, 0, 0}, 10, 0, ForceMode::Force, {-1.5f, 0, 0}},
        ExplosionCase{"NothingBeyondTheRadius", {20, 0, 0}, 10, 0, ForceMode::Force, {0, 0, 0}},
        ExplosionCase{"FullForceAtAnyDistanceWithoutRadius", {20, 0, 0}, 0, 0, ForceMode::Force, {2, 0, 0}},
        // The direction is taken from (0, -1, 0) to (2.5, 0, 0).
        ExplosionCase{"UpwardsModifierLifts",
                      {3, 0, 0},
                      10,
                      1,
                      ForceMode::Force,
                      {1.5f * 2.5f / 2.6925824f, 1.5f / 2.6925824f, 0}},
        ExplosionCase{"ImpulseActsAtOnce", {0, 0, 3}, 10, 0, ForceMode::Impulse, {0, 0, 75}},
        ExplosionCase{"InsideTheBodyTheLiftAlonePushes", {0, 0, 0}, 10, 0.5f, ForceMode::Force, {0, 2, 0}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_P(Explosions, PushFromTheBlastByDistanceToTheNearestPoint) {
  const ExplosionCase& c = GetParam();
  RigidBody& body = FloatingCube(c.BodyAt);
  body.AddExplosionForce(100, {0, 0, 0}, c.Radius, c.Upwards, c.Mode);
  // Turns a waiting force into velocity. The impulse case has its 75, which is 75 % of 100 on a
  // mass of 1, from the call itself, and the step leaves it as it is.
  Steps(1);
  EXPECT_NEAR(body.Velocity().x, c.Velocity.x, 1e-3f);
  EXPECT_NEAR(body.Velocity().y, c.Velocity.y, 1e-3f);
  EXPECT_NEAR(body.Velocity().z, c.Velocity.z, 1e-3f);
}

TEST_F(RigidBodyTest, ABodyWithoutCollidersIsMeasuredFromItsCentreOfMass) {
  RigidBody& body = Place("Bare", {4, 0, 0}).AddComponent<RigidBody>();
  body.SetUseGravity(false);
  body.AddExplosionForce(100, {0, 0, 0}, 8);
  Steps(1);
  // The centre is 4 away from a blast of radius 8, so half of the force is left, and one step
  // makes a speed of 1 of it.
  EXPECT_NEAR(body.Velocity().x, 100 * 0.5f * 0.02f, 1e-3f);
}

// Sleep, enabling and destruction -----------------------------------------------------------------

TEST_F(RigidBodyTest, ASleepingBodyStaysUntilSomethingWakesIt) {
  RigidBody& body = CubeBody({0, 5, 0});
  body.Sleep();
  EXPECT_TRUE(body.IsSleeping());
  Steps(20);
  EXPECT_EQ(PositionOf(body), Vector3(0, 5, 0));
  // The push lasts a single step and is weaker than gravity. What counts is that it wakes the
  // body, which then falls like any other.
  body.AddForce({0, 1, 0});
  EXPECT_FALSE(body.IsSleeping());
  Steps(20);
  EXPECT_LT(PositionOf(body).y, 5.0f);
}

TEST_F(RigidBodyTest, ABodyRestingOnTheFloorFallsAsleepByItself) {
  Floor();
  RigidBody& body = CubeBody({0, 0.5f, 0});
  // After 0.2 s at rest the body must still be awake. Sleep needs a longer calm, which the 200
  // steps that follow provide.
  Steps(10);
  EXPECT_FALSE(body.IsSleeping());
  Steps(200);
  EXPECT_TRUE(body.IsSleeping());
  body.WakeUp();
  EXPECT_FALSE(body.IsSleeping());
}

TEST_F(RigidBodyTest, ADisabledBodyKeepsItsVelocitiesForWhenItComesBack) {
  RigidBody& body = FloatingCube({0, 0, 0});
  body.SetVelocity({1, 2, 3});
  body.SetEnabled(false);
  EXPECT_EQ(PhysicsWorld::Current().BodyCount(), 0u);
  EXPECT_EQ(body.Velocity(), Vector3(1, 2, 3));
  // Velocities set while the body is out are kept and come back with it, whereas the force in the
  // next line is dropped and not saved up.
  body.SetAngularVelocity({0, 1, 0});
  body.AddForce({100, 0, 0}, ForceMode::VelocityChange);
  Steps(5);
  EXPECT_EQ(PositionOf(body), Vector3(0, 0, 0)) << "a body out of the world is not simulated";
  body.SetEnabled(true);
  EXPECT_EQ(body.Velocity(), Vector3(1, 2, 3)) << "forces are ignored while out of the world";
  EXPECT_EQ(body.AngularVelocity(), Vector3(0, 1, 0));
}

TEST_F(RigidBodyTest, WithoutItsBodyAColliderBecomesStaticWhereItIs) {
  RigidBody& body = CubeBody({0, 5, 0});
  auto* cube = body.GetComponent<BoxCollider>();
  Steps(25);
  const Vector3 resting = PositionOf(body);
  // Only the body component is destroyed. Its object and the box on it live on, so the pointer to
  // the collider stays valid for the checks below.
  Object::DestroyImmediately(&body);
  EXPECT_EQ(cube->AttachedRigidBody(), nullptr);
  EXPECT_EQ(PhysicsWorld::Current().BodyCount(), 0u);
  Steps(25);
  EXPECT_EQ(cube->GetTransform().Position(), resting);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider.Get(), cube);
  EXPECT_NEAR(hit.point.y, resting.y + 0.5f, 1e-3f);
}

TEST_F(RigidBodyTest, ACopyOfATemplateJoinsTheWorldWhileTheTemplateStaysOut) {
  SceneObject& crate = AssetStore::CreateTemplate("Crate");
  crate.AddComponent<BoxCollider>();
  RigidBody& original = crate.AddComponent<RigidBody>();
  original.SetUseGravity(false);
  original.SetVelocity({0, 0, 2});
  // On an object in a scene either component would have created the world by now. That it is still
  // missing shows the template never joined one.
  EXPECT_EQ(PhysicsWorld::Existing(), nullptr);
  RigidBody& copy = Instantiate(original);
  EXPECT_EQ(PhysicsWorld::Current().BodyCount(), 1u);
  EXPECT_EQ(PhysicsWorld::Current().ColliderCount(), 1u);
  // One second at the copied speed of 2 ends at z = 2, which also shows that the copy took over
  // both the velocity and the switched-off gravity.
  Steps(50);
  EXPECT_NEAR(PositionOf(copy).z, 2.0f, 1e-3f);
  EXPECT_EQ(original.GetTransform().Position(), Vector3(0, 0, 0));
}

}  // namespace
