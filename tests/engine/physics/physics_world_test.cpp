/*
 * Checks how long the 3D physics world lives and what it holds. Existing() may return null, while
 * Current() or a first collider brings the world into being. Colliders, bodies and joints count
 * only while they are enabled on an active object, and the simulation advances in fixed steps
 * however the frames are cut. The last test builds three runtimes in turn and expects neither
 * objects nor changed settings to pass from one to the next.
 */
#include "engine/physics/physics_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/character_joint.h"
#include "engine/physics/physics.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "physics_fixture.h"
#include "support/log_capture.h"

using namespace Engine;

namespace {

class PhysicsWorldTest : public TestSupport::PhysicsFixture {};

TEST_F(PhysicsWorldTest, IsMadeByTheFirstColliderOrBodyAndCountsWhatIsInIt) {
  EXPECT_EQ(PhysicsWorld::Existing(), nullptr);
  BoxCollider& box = Box({0, 0, 0});
  ASSERT_NE(PhysicsWorld::Existing(), nullptr);
  PhysicsWorld& world = PhysicsWorld::Current();
  EXPECT_EQ(&world, PhysicsWorld::Existing());
  RigidBody& body = CubeBody({0, 5, 0});
  body.GetSceneObject().AddComponent<CharacterJoint>();
  EXPECT_EQ(world.ColliderCount(), 2u);
  EXPECT_EQ(world.BodyCount(), 1u);
  EXPECT_EQ(world.JointCount(), 1u);

  // Deactivating the object takes its collider, body and joint out together, while the box leaves
  // through its own enabled flag, so both ways out are covered.
  body.GetSceneObject().SetActive(false);
  box.SetEnabled(false);
  EXPECT_EQ(world.ColliderCount(), 0u);
  EXPECT_EQ(world.BodyCount(), 0u);
  EXPECT_EQ(world.JointCount(), 0u);
}

TEST_F(PhysicsWorldTest, StepsOncePerFixedStepOfTheFrameLoop) {
  RigidBody& body = CubeBody({0, 0, 0});
  body.SetUseGravity(false);
  body.SetVelocity({1, 0, 0});
  Frames(4, 0.01f);  // two fixed steps of 0.02 s
  EXPECT_NEAR(body.GetTransform().Position().x, 0.04f, 1e-5f);
  Frames(1, 0.1f);  // five more
  EXPECT_NEAR(body.GetTransform().Position().x, 0.14f, 1e-5f);
}

TEST_F(PhysicsWorldTest, CannotBeDestroyedByHand) {
  PhysicsWorld& world = PhysicsWorld::Current();
  Object::DestroyImmediately(&world);
  EXPECT_EQ(PhysicsWorld::Existing(), &world);
  ASSERT_EQ(Log.Warnings().size(), 1u);
  // The surviving pointer alone would not show that the world still works, so a new box has to
  // join it and be found by a ray.
  Box({0, 0, 5});
  RaycastHit hit;
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

/// Runs one runtime after another in the same place, as the test fixtures do.
TEST(PhysicsWorldLifetime, EachRuntimeStartsWithAnEmptyWorldAtTheDefaults) {
  TestSupport::LogCapture log;
  for (int run = 0; run < 3; ++run) {
    auto runtime = std::make_unique<Runtime>();
    SceneManager::Register("Level", [](Scene& scene) {
      scene.CreateObject("Wall").AddComponent<BoxCollider>().GetTransform().SetPosition({0, 0, 5});
    });
    EXPECT_EQ(PhysicsWorld::Existing(), nullptr) << "run " << run;
    EXPECT_EQ(Physics::Gravity(), PhysicsWorld::DefaultGravity);
    EXPECT_TRUE(Physics::QueriesHitTriggers());
    SceneManager::Load("Level");
    ASSERT_NE(PhysicsWorld::Existing(), nullptr);
    EXPECT_EQ(PhysicsWorld::Existing()->ColliderCount(), 1u) << "nothing is left from the run before";
    // Gravity and the trigger setting are changed here so that the checks at the top of the next
    // run would fail if either outlived its runtime.
    Physics::SetGravity({0, 1, 0});
    Physics::SetQueriesHitTriggers(false);
    SceneObject::Create("Falling").AddComponent<RigidBody>();
    runtime->TickFrames(3, 0.02f);
    runtime.reset();
    EXPECT_EQ(PhysicsWorld::Existing(), nullptr);
  }
  EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
