/*
 * Fires particles at box colliders and checks the bounce, the collision records and the callbacks
 * to listeners. The fixture places a wall and a system with a recorder on its object, so each test
 * emits, runs a set number of steps and then reads the recorder, the particles or
 * GetCollisionEvents. The order matters: settings are made before emitting, and records must be
 * read before the next step replaces them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/vector_math.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/layer_mask.h"
#include "particle_fixture.h"
#include "support/vector_matchers.h"

using namespace Engine;
using TestSupport::Vector3Near;

namespace {

constexpr float Tolerance = 1e-3f;

/// A system at the origin shooting along +z at 10 units per second towards a wall whose face is at
/// z = 4.5: emitted before the first step, a particle meets it in the 23rd step (from z = 4.4 to 4.6).
class ParticleCollisionTest : public TestSupport::ParticleFixture {
 public:
  // A particle covers 0.2 units per step, so 22 steps bring it to z = 4.4 and one more would carry
  // it through the face at 4.5.
  static constexpr int StepsToWall = 22;

  void SetUp() override {
    ParticleFixture::SetUp();
    // Centred at z = 5 with a depth of 1, so its near face is at 4.5.
    Wall = &Box({0, 0, 5}, {10, 10, 1}, "Wall");
    System = &QuietSystem();
    System->Main().StartSpeed = MinMaxFloat::Constant(10);
    System->Collision().Enabled = true;
    System->Collision().SendCollisionMessages = true;
    Recorder = &System->GetSceneObject().AddComponent<TestSupport::CollisionRecorder>();
  }

  /// Emits `count` particles spread across the x/y plane, then runs up to the step before the wall.
  void ShootAndApproach(int count) {
    // The emitting box has no depth, so the particles start level and meet the wall in the same
    // step. At 2 by 2 it fits well within the wall's 10 by 10.
    System->Shape() = ParticleShapeModule{.Enabled = true, .Type = ParticleShapeType::Box, .BoxSize = {2, 2, 0}};
    System->Emit(count);
    Steps(StepsToWall);
  }

  // These three are set in SetUp and not owned by the test; they point at components of objects in
  // the scene.
  BoxCollider* Wall = nullptr;
  ParticleSystem* System = nullptr;
  TestSupport::CollisionRecorder* Recorder = nullptr;
};

TEST_F(ParticleCollisionTest, ParticleBouncesOffTheSurfaceAndRecordsWhereAndHow) {
  System->Emit(1);
  Steps(StepsToWall);
  EXPECT_TRUE(Recorder->Others.empty());
  EXPECT_THAT(System->Particles()[0].Position, Vector3Near({0, 0, 4.4f}, Tolerance));
  Steps(1);
  ASSERT_EQ(Recorder->Others, std::vector<std::string>{"Wall"});
  ASSERT_EQ(Recorder->Events.size(), 1u);
  const ParticleCollisionEvent& event = Recorder->Events[0];
  EXPECT_THAT(event.Intersection, Vector3Near({0, 0, 4.5f}, Tolerance));
  // The normal points back towards the incoming particle.
  EXPECT_THAT(event.Normal, Vector3Near({0, 0, -1}, Tolerance));
  // This is the velocity on arrival; the particle itself already carries the reversed one.
  EXPECT_THAT(event.Velocity, Vector3Near({0, 0, 10}, Tolerance));
  EXPECT_EQ(event.ColliderRef.Get(), Wall);

  const Particle& particle = System->Particles()[0];
  EXPECT_THAT(particle.Velocity, Vector3Near({0, 0, -10}, Tolerance));
  EXPECT_LT(particle.Position.z, 4.5f);
  Steps(1);
  EXPECT_LT(System->Particles()[0].Position.z, 4.4f);
  // Moving away from the wall causes no second report.
  EXPECT_EQ(Recorder->Others.size(), 1u);
}

TEST_F(ParticleCollisionTest, OneCallbackPerObjectPerStepWithEveryRecord) {
  ShootAndApproach(3);
  // The lanes are noted before the hit, as the particles fly straight and must strike at the same
  // x and y, in the same order.
  std::vector<Vector2> lanes;
  for (const Particle& particle : System->Particles()) lanes.emplace_back(particle.Position.x, particle.Position.y);
  Steps(1);
  ASSERT_EQ(Recorder->Others, std::vector<std::string>{"Wall"});
  ASSERT_EQ(Recorder->Events.size(), 3u);
  for (std::size_t i = 0; i < lanes.size(); ++i) {
    EXPECT_THAT(Recorder->Events[i].Intersection, Vector3Near({lanes[i].x, lanes[i].y, 4.5f}, Tolerance));
  }
}

TEST_F(ParticleCollisionTest, EachObjectHitInAStepIsReportedWithItsOwnRecords) {
  // The shared wall spans both boxes and the gap between them, so it has to go.
  Wall->GetSceneObject().SetActive(false);
  const SceneObject& left = Box({-2, 0, 5}, {2, 2, 1}, "Left").GetSceneObject();
  const SceneObject& right = Box({2, 0, 5}, {2, 2, 1}, "Right").GetSceneObject();
  // In world space, particles already emitted stay where they are when the system moves, which
  // lets one system feed several lanes.
  System->Main().SimulationSpace = ParticleSimulationSpace::World;
  System->Emit(1);  // straight ahead: between the two boxes
  System->GetTransform().SetPosition({2, 0, 0});
  System->Emit(2);
  System->GetTransform().SetPosition({-2, 0, 0});
  System->Emit(1);
  Steps(StepsToWall + 1);
  EXPECT_EQ(Recorder->Others, (std::vector<std::string>{"Right", "Left"}));  // in the order first met
  std::vector<ParticleCollisionEvent> events;
  // Two particles were fired at the right box. The next call reuses the list, which then holds
  // just the left box's record.
  EXPECT_EQ(System->GetCollisionEvents(right, events), 2);
  EXPECT_THAT(events[1].Intersection, Vector3Near({2, 0, 4.5f}, Tolerance));
  EXPECT_EQ(System->GetCollisionEvents(left, events), 1);
  EXPECT_THAT(events[0].Intersection, Vector3Near({-2, 0, 4.5f}, Tolerance));
  EXPECT_EQ(System->ParticleCount(), 4);
}

TEST_F(ParticleCollisionTest, RecordsLastUntilTheNextStepAndTheListIsReused) {
  ShootAndApproach(3);
  Steps(1);
  std::vector<ParticleCollisionEvent> events;
  // Room for 8 means that three records need no new allocation, so an unchanged data pointer shows
  // the list's storage was kept. The dummy entry shows that old contents are replaced, not added
  // to.
  events.reserve(8);
  const ParticleCollisionEvent* storage = events.data();
  events.push_back({});
  EXPECT_EQ(System->GetCollisionEvents(Wall->GetSceneObject(), events), 3);
  EXPECT_EQ(events.size(), 3u);
  EXPECT_EQ(events.data(), storage);
  Steps(1);
  // The particles are moving away in this step, so the old records go and no new ones appear.
  EXPECT_EQ(System->GetCollisionEvents(Wall->GetSceneObject(), events), 0);
  EXPECT_TRUE(events.empty());
}

TEST_F(ParticleCollisionTest, OnlyCollidersOnTheMasksLayersStopParticles) {
  Wall->GetSceneObject().SetLayer(8);
  struct Case {
    LayerMask Mask;
    bool Hits;
  };
  for (const Case& c : {Case{LayerMask::FromLayers({9}), false}, Case{LayerMask::FromLayers({8, 9}), true},
                        Case{LayerMask::Everything(), true}}) {
    SCOPED_TRACE(c.Mask.Value);
    // Removes the particle of the previous case, so that Particles()[0] is the new one.
    System->Clear();
    System->Collision().CollidesWith = c.Mask;
    Recorder->Others.clear();
    System->Emit(1);
    Steps(StepsToWall + 1);
    EXPECT_EQ(Recorder->Others.size(), c.Hits ? 1u : 0u);
    EXPECT_EQ(System->Particles()[0].Velocity.z < 0, c.Hits);
  }
}

TEST_F(ParticleCollisionTest, TriggersAndDisabledCollisionLetParticlesThrough) {
  Wall->SetIsTrigger(true);
  System->Emit(1);
  Steps(StepsToWall + 1);
  EXPECT_GT(System->Particles()[0].Position.z, 4.5f);
  // The wall is made solid again, so in the second half only the disabled module can let the
  // particle through.
  Wall->SetIsTrigger(false);
  System->Collision().Enabled = false;
  System->Clear();
  System->Emit(1);
  Steps(StepsToWall + 1);
  EXPECT_GT(System->Particles()[0].Position.z, 4.5f);
  EXPECT_TRUE(Recorder->Others.empty());
}

TEST_F(ParticleCollisionTest, DampenBounceAndLifetimeLossShapeTheRebound) {
  System->Collision().Dampen = 0.5f;
  System->Collision().Bounce = 0.5f;
  System->Collision().LifetimeLoss = 0.25f;
  System->Emit(1);
  Steps(StepsToWall + 1);
  // Dampen halves the speed from 10 to 5, and Bounce halves what comes off the surface to 2.5.
  EXPECT_THAT(System->Particles()[0].Velocity, Vector3Near({0, 0, -2.5f}, Tolerance));
  // 23 steps of normal ageing plus a quarter of the lifetime, which comes to 25 seconds.
  EXPECT_NEAR(System->Particles()[0].Age, 23 * Step + 25, Tolerance);

  System->Collision().LifetimeLoss = 1;
  System->Clear();
  System->Emit(1);
  Steps(StepsToWall + 1);
  // Losing the whole lifetime ends the particle at the hit.
  EXPECT_EQ(System->ParticleCount(), 0);
  // The recorder was not cleared, so the first half's report counts too.
  EXPECT_EQ(Recorder->Others.size(), 2u);  // the collision that ended it is still reported
}

TEST_F(ParticleCollisionTest, SlidingAlongTheSurfaceKeepsTheSpeedAcrossIt) {
  System->Collision().Bounce = 0;
  System->GetTransform().SetRotation(Euler({0, 45, 0}));  // forward is (1, 0, 1) / sqrt 2
  System->Emit(1);
  // At 45 degrees the speed towards the wall is about 7.07, so the face is reached after some 32
  // steps; 40 leaves time to slide.
  Steps(40);
  const Vector3 velocity = System->Particles()[0].Velocity;
  // With no bounce the speed into the wall is lost, and the part along it, 10 / sqrt 2, stays.
  EXPECT_THAT(velocity, Vector3Near({10 / std::sqrt(2.0f), 0, 0}, Tolerance));
}

TEST_F(ParticleCollisionTest, WithoutCollisionMessagesNothingIsRecordedOrReported) {
  System->Collision().SendCollisionMessages = false;
  System->Emit(1);
  Steps(StepsToWall + 1);
  // The bounce does not depend on the messages being sent.
  EXPECT_LT(System->Particles()[0].Velocity.z, 0);
  EXPECT_TRUE(Recorder->Others.empty());
  std::vector<ParticleCollisionEvent> events;
  EXPECT_EQ(System->GetCollisionEvents(Wall->GetSceneObject(), events), 0);
}

TEST_F(ParticleCollisionTest, ListenersThatThrowAreLoggedAndDisabledOnesSkipped) {
  // The recorder notes the call even though it throws. The exception is logged and must not keep
  // the second listener from its turn.
  Recorder->Throw = true;
  auto& second = System->GetSceneObject().AddComponent<TestSupport::CollisionRecorder>();
  auto& disabled = System->GetSceneObject().AddComponent<TestSupport::CollisionRecorder>();
  disabled.SetEnabled(false);
  System->Emit(1);
  Steps(StepsToWall + 1);
  EXPECT_EQ(Recorder->Others.size(), 1u);
  EXPECT_EQ(second.Others.size(), 1u);
  EXPECT_TRUE(disabled.Others.empty());
  EXPECT_EQ(Log.Errors(), std::vector<std::string>{"collision listener failed"});
}

/// Switches its own particle system's object off from the collision callback.
class SwitchOffOnCollision : public Component, public ParticleCollisionListener {
 public:
  int Calls = 0;
  void OnParticleCollision(SceneObject& /*other*/) override {
    ++Calls;
    GetSceneObject().SetActive(false);
  }
};

TEST_F(ParticleCollisionTest, ListenerSwitchingTheSystemOffEndsTheReports) {
  // The fixture's pointer dangles from here on, so the rest of the test must not use it.
  Object::DestroyImmediately(Recorder);
  auto& first = System->GetSceneObject().AddComponent<SwitchOffOnCollision>();
  auto& second = System->GetSceneObject().AddComponent<SwitchOffOnCollision>();
  System->Emit(1);
  Steps(StepsToWall + 1);
  EXPECT_EQ(first.Calls, 1);
  // The first listener has already switched the object off, so the second is not called although
  // its collision was in the same step.
  EXPECT_EQ(second.Calls, 0);
  // Switching the system off also drops its live particles.
  EXPECT_EQ(System->ParticleCount(), 0);
}

}  // namespace
