/*
 * Drives whole particle systems through frames of one 0.02 s physics step and checks what can be
 * read from them afterwards. Tests build on QuietSystem, directly or through OneShot, and turn on
 * just the settings they need, so counts and positions can be worked out by hand. Particles come
 * from Play followed by steps, or from Emit, which adds them at once. Expected numbers rest on one
 * timing rule: a particle born during a step still has age 0 when that step ends, while one added
 * by Emit beforehand ages in the next step.
 */
#include "engine/particles/particle_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/random.h"
#include "engine/math/quaternion.h"
#include "engine/particles/particle_simulation.h"
#include "engine/physics/physics.h"
#include "engine/scene/instantiate.h"
#include "particle_fixture.h"
#include "support/vector_matchers.h"

using namespace Engine;
using TestSupport::Vector3Near;

namespace {

constexpr float Tolerance = 1e-4f;
// Two bursts of this size overflow an int when added, so the sum must be limited before it is used
// as a count.
constexpr int IntMax = std::numeric_limits<int>::max();
constexpr float Infinity = std::numeric_limits<float>::infinity();

class ParticleSystemTest : public TestSupport::ParticleFixture {};

// Emission -------------------------------------------------------------------------------------

struct EmissionCase {
  // The cases fill these fields by position, so a new or moved field means changing every row.
  // Rate is in particles per second, Duration and Delay are in seconds, and StepCount is in steps
  // of 0.02 s.
  const char* Name;
  float Rate;
  std::vector<ParticleBurst> Bursts;
  float Duration;
  bool Loop;
  float Delay;
  int MaxParticles;
  int StepCount;
  int Expected;
};

TEST_F(ParticleSystemTest, EmitsByRateAndBurstsOverTime) {
  // Particles live 100 s here, so the count equals everything emitted. At rate 10, 24 steps cover
  // 0.48 s and 4.8 particles, of which 4 whole ones are out. With a looping 0.5 s cycle, 50 steps
  // cover exactly two cycles and two bursts of 2; the burst at 1.0 s belongs to the third cycle
  // and is not reached. A one-shot of 0.5 s gives 5 by rate plus 1 by burst.
  const EmissionCase cases[] = {
      {"rate over one second", 10, {}, 5, true, 0, 1000, 50, 10},
      {"rate over part of a second", 10, {}, 5, true, 0, 1000, 24, 4},
      {"bursts due so far", 0, {{0, 5}, {0.5f, 3}}, 5, true, 0, 1000, 20, 5},
      {"bursts of the whole cycle", 0, {{0, 5}, {0.5f, 3}}, 5, true, 0, 1000, 50, 8},
      {"rate and bursts together", 10, {{0.2f, 4}}, 5, true, 0, 1000, 50, 14},
      {"bursts repeat every looping cycle", 0, {{0, 2}}, 0.5f, true, 0, 1000, 50, 4},
      {"a burst at the cycle's end never fires", 0, {{0.5f, 2}}, 0.5f, false, 0, 1000, 50, 0},
      {"emission ends with a one-shot cycle", 10, {{0, 1}}, 0.5f, false, 0, 1000, 100, 6},
      {"start delay holds emission back", 10, {{0, 1}}, 5, true, 0.5f, 1000, 50, 6},
      {"no more than the maximum", 100, {{0, 50}}, 5, true, 0, 20, 50, 20},
      {"negative counts and rates emit nothing", -10, {{0, -3}}, 5, true, 0, 1000, 50, 0},
      {"a rate that is no number emits nothing", std::nanf(""), {}, 5, true, 0, 1000, 50, 0},
      {"bursts beyond any int are held to the maximum", 0, {{0, IntMax}, {0, IntMax}}, 5, true, 0, 5, 10, 5},
      {"a duration that is no number is the shortest cycle", 0, {{0, 1}}, std::nanf(""), false, 0, 1000, 50, 1},
      {"an endless rate fills up to the maximum", Infinity, {}, 5, true, 0, 30, 10, 30},
  };
  for (const EmissionCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ParticleSystem& system = QuietSystem();
    system.Emission().RateOverTime = c.Rate;
    system.Emission().Bursts = c.Bursts;
    system.SetDuration(c.Duration);
    system.SetLoop(c.Loop);
    // The delay comes before the cycle: after 0.5 s of waiting, 50 steps leave 0.5 s of emission,
    // which is 5 by rate and the burst at time 0.
    system.Main().StartDelay = MinMaxFloat::Constant(c.Delay);
    system.Main().MaxParticles = c.MaxParticles;
    system.Play();
    Steps(c.StepCount);
    EXPECT_EQ(system.ParticleCount(), c.Expected);
    // Each case starts with its own system; removing the old one keeps it from being stepped along
    // with the following cases.
    Object::DestroyImmediately(&system.GetSceneObject());
  }
}

TEST_F(ParticleSystemTest, DisabledEmissionEmitsNothingButEmitStillWorks) {
  ParticleSystem& system = QuietSystem();
  // Only automatic emission is switched off. If it were on, these 10 steps would give 20 particles
  // by rate and 5 from the burst.
  system.Emission().Enabled = false;
  system.Emission().RateOverTime = 100;
  system.Emission().Bursts = {{0, 5}};
  system.Play();
  Steps(10);
  EXPECT_EQ(system.ParticleCount(), 0);
  system.Emit(3);
  EXPECT_EQ(system.ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, PlayOnEnableStartsWhenEnabledAndDisablingClears) {
  ParticleSystem& system = QuietSystem();
  system.SetPlayOnEnable(true);
  // One particle for each 0.02 s step, so the count below equals the number of steps run since the
  // system was enabled.
  system.Emission().RateOverTime = 50;
  EXPECT_FALSE(system.IsPlaying());  // already enabled before the setting changed
  // The setting is looked at when the system becomes enabled, so the object has to be switched off
  // and on for it to take effect.
  system.GetSceneObject().SetActive(false);
  system.GetSceneObject().SetActive(true);
  EXPECT_TRUE(system.IsPlaying());
  Steps(10);
  EXPECT_EQ(system.ParticleCount(), 10);
  system.GetSceneObject().SetActive(false);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayWhilePlayingKeepsTheCycleGoing) {
  ParticleSystem& system = QuietSystem();
  system.Emission().Bursts = {{0, 1}};
  system.SetLoop(false);
  system.SetDuration(1);
  system.Play();
  Steps(10);
  // Only 0.2 s of the one-second cycle has passed. If this call restarted the cycle, the burst at
  // time 0 would fire again and the count would be 2.
  system.Play();
  Steps(10);
  EXPECT_EQ(system.ParticleCount(), 1);
  // Stop ends emission but leaves living particles alone, so the first one is still counted
  // together with the one from the new burst.
  system.Stop();
  system.Play();  // a new cycle: its burst fires again
  Steps(1);
  EXPECT_EQ(system.ParticleCount(), 2);
}

// Particle life --------------------------------------------------------------------------------

TEST_F(ParticleSystemTest, ParticlesDieWhenTheirLifetimeIsUsedUp) {
  ParticleSystem& system = QuietSystem();
  system.Main().StartLifetime = MinMaxFloat::Constant(0.5f);
  system.Emission().Bursts = {{0, 2}};
  system.Play();
  Steps(1);
  ASSERT_EQ(system.ParticleCount(), 2);
  EXPECT_FLOAT_EQ(system.Particles()[0].Age, 0);
  // After 25 steps the particles have aged 24 times, 24 * 0.02 = 0.48 s, because the step they
  // were born in does not count. The next step brings them to 0.5 s, and reaching the lifetime is
  // enough to die.
  Steps(24);
  ASSERT_EQ(system.ParticleCount(), 2);
  EXPECT_NEAR(system.Particles()[0].Age, 0.48f, Tolerance);
  Steps(1);
  EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, RandomStartValuesStayBetweenTheirEnds) {
  ParticleSystem& system = QuietSystem();
  system.Main().StartLifetime = MinMaxFloat::Between(2, 3);
  system.Main().StartSize = MinMaxFloat::Between(0.5f, 1.5f);
  system.Main().StartSpeed = MinMaxFloat::Between(1, 2);
  system.Main().StartColor = MinMaxColor::Between(Color::Black(), Color::White());
  // Emit works without Play and fills in the start values at once, so no step is needed before
  // reading them.
  system.Emit(200);
  bool sizesDiffer = false;
  for (const Particle& particle : system.Particles()) {
    EXPECT_GE(particle.Lifetime, 2);
    EXPECT_LE(particle.Lifetime, 3);
    EXPECT_GE(particle.Size, 0.5f);
    EXPECT_LE(particle.Size, 1.5f);
    EXPECT_GE(glm::length(particle.Velocity), 1 - Tolerance);
    EXPECT_LE(glm::length(particle.Velocity), 2 + Tolerance);
    EXPECT_EQ(particle.Color.r, particle.Color.g);  // one pick along the line between the ends
    sizesDiffer = sizesDiffer || particle.Size != system.Particles()[0].Size;
  }
  // Guards against a range that always gives the same value, which would pass all the bounds
  // above.
  EXPECT_TRUE(sizesDiffer);
}

TEST_F(ParticleSystemTest, SizeAndColourFollowTheirCurvesOverLife) {
  ParticleSystem& system = QuietSystem();
  system.Main().StartLifetime = MinMaxFloat::Constant(1);
  system.Main().StartSize = MinMaxFloat::Constant(2);
  system.Main().StartColor = MinMaxColor::Constant(Color{1, 1, 1, 0.5f});
  system.SizeOverLifetime().Enabled = true;
  system.SizeOverLifetime().Size = AnimationCurve::Line(0, 1, 1, 0);
  system.ColorOverLifetime().Enabled = true;
  system.ColorOverLifetime().Color = ColorGradient{{0, Color::White()}, {1, Color{1, 0, 0, 0}}};
  system.Emit(1);
  EXPECT_FLOAT_EQ(system.Particles()[0].Size, 2);
  EXPECT_TRUE(NearlyEqual(system.Particles()[0].Color, Color{1, 1, 1, 0.5f}));
  // Emitted before the first step, the particle ages in all 25 steps and reaches 0.5 s, half of
  // its life. The size is then 2 * 0.5 = 1. The gradient gives (1, 0.5, 0.5, 0.5), and multiplying
  // by the start colour halves the alpha to 0.25.
  Steps(25);
  const Particle& halfway = system.Particles()[0];
  EXPECT_NEAR(halfway.Age, 0.5f, Tolerance);
  EXPECT_NEAR(halfway.Size, 1, 1e-3f);
  EXPECT_TRUE(NearlyEqual(halfway.Color, Color{1, 0.5f, 0.5f, 0.25f}));
  // The curve scales the start size for reading and must not overwrite it, or the scaling would
  // pile up from step to step.
  EXPECT_FLOAT_EQ(halfway.StartSize, 2);

  // With both modules off, the next step brings back the plain start values, although the particle
  // is past half of its life.
  system.SizeOverLifetime().Enabled = false;
  system.ColorOverLifetime().Enabled = false;
  Steps(1);
  EXPECT_FLOAT_EQ(system.Particles()[0].Size, 2);
  EXPECT_EQ(system.Particles()[0].Color, (Color{1, 1, 1, 0.5f}));
}

TEST_F(ParticleSystemTest, GravityModifierScalesThePhysicsGravity) {
  struct Case {
    float Modifier;
    Vector3 Gravity;
  };
  // Covers no pull, the plain pull, a doubled one and a gravity that points sideways, so a fixed
  // downward direction would fail.
  const Case cases[] = {{0, {0, -9.81f, 0}}, {1, {0, -9.81f, 0}}, {2, {0, -9.81f, 0}}, {1, {3, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Modifier);
    Physics::SetGravity(c.Gravity);
    ParticleSystem& system = QuietSystem();
    system.Main().GravityModifier = c.Modifier;
    system.Emit(1);
    Steps(10);
    const Vector3 pull = c.Gravity * c.Modifier;
    EXPECT_THAT(system.Particles()[0].Velocity, Vector3Near(pull * (10 * Step), Tolerance));
    // Each step adds to the velocity first and then moves by the new velocity, so step n moves n *
    // pull * Step * Step. The sum 1 + 2 + ... + 10 is 55; moving before adding would give 45.
    EXPECT_THAT(system.Particles()[0].Position,
                Vector3Near(pull * (Step * Step * 55), Tolerance));  // sum of 1..10 steps
    Object::DestroyImmediately(&system.GetSceneObject());
  }
}

// Shape and space -------------------------------------------------------------------------------

TEST_F(ParticleSystemTest, EmitsAlongTheObjectsForwardAxisFromItsPlace) {
  ParticleSystem& system = QuietSystem({1, 2, 3});
  // A quarter turn about y carries the forward axis from +z to +x, which is why the velocity is
  // expected along x.
  system.GetTransform().SetRotation(Euler({0, 90, 0}));
  system.Main().StartSpeed = MinMaxFloat::Constant(4);
  system.Emit(1);
  EXPECT_THAT(system.Particles()[0].Position, Vector3Near({1, 2, 3}, Tolerance));
  EXPECT_THAT(system.Particles()[0].Velocity, Vector3Near({4, 0, 0}, Tolerance));
  Steps(2);
  // Two steps at speed 4 cover 4 * 2 * 0.02 = 0.16 along x.
  EXPECT_THAT(system.Particles()[0].Position, Vector3Near({1 + 4 * 2 * Step, 2, 3}, Tolerance));
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheirObjectAndWorldParticlesStay) {
  ParticleSystem& local = QuietSystem({0, 0, 0}, "Local");
  ParticleSystem& world = QuietSystem({0, 0, 0}, "World");
  world.Main().SimulationSpace = ParticleSimulationSpace::World;
  local.Emit(1);
  world.Emit(1);
  // Both objects move and turn after their particles were emitted, so the simulation space is the
  // only thing that can set the results apart.
  for (ParticleSystem* system : {&local, &world}) {
    system->GetTransform().SetPosition({5, 0, 0});
    system->GetTransform().SetRotation(Euler({0, 90, 0}));
  }
  // Start values are taken at emission, so this must not set the living particle in motion.
  local.Main().StartSpeed = MinMaxFloat::Constant(1);
  Steps(1);
  EXPECT_THAT(local.Particles()[0].Position, Vector3Near({5, 0, 0}, Tolerance));
  EXPECT_THAT(world.Particles()[0].Position, Vector3Near({0, 0, 0}, Tolerance));
}

TEST_F(ParticleSystemTest, LocalParticlesTurnTheirVelocityWithTheObject) {
  ParticleSystem& system = QuietSystem();
  system.Main().StartSpeed = MinMaxFloat::Constant(1);
  system.Emit(1);
  // The particle left along +z; in local space the turn carries its velocity to +x, so the whole
  // first step of 0.02 goes along x.
  system.GetTransform().SetRotation(Euler({0, 90, 0}));
  Steps(1);
  EXPECT_THAT(system.Particles()[0].Velocity, Vector3Near({1, 0, 0}, Tolerance));
  EXPECT_THAT(system.Particles()[0].Position, Vector3Near({Step, 0, 0}, Tolerance));
}

// Stopping -------------------------------------------------------------------------------------

class ParticleStopTest : public ParticleSystemTest {
 public:
  /// A one-shot system of one second whose burst of two lives half a second.
  ParticleSystem& OneShot(ParticleStopAction action) {
    // The cycle takes 50 steps. The burst fires in the first step and its particles die in step
    // 26, well before the cycle ends, so tests can tell the two moments apart.
    ParticleSystem& system = QuietSystem();
    system.SetLoop(false);
    system.SetDuration(1);
    system.Main().StartLifetime = MinMaxFloat::Constant(0.5f);
    system.Main().StopAction = action;
    system.Emission().Bursts = {{0, 2}};
    Recorder = &system.GetSceneObject().AddComponent<TestSupport::StopRecorder>();
    return system;
  }

  // The listener added by the latest OneShot call, null before the first. A test that makes
  // several systems has to keep its own copy of the pointer after each call.
  TestSupport::StopRecorder* Recorder = nullptr;
};

TEST_F(ParticleStopTest, OneShotFinishesWhenItsCycleEndsAndItsParticlesDied) {
  ParticleSystem& system = OneShot(ParticleStopAction::Callback);
  system.Play();
  // At 0.6 s the burst has died but the cycle has 0.4 s to go. Having no particles is not enough
  // to finish.
  Steps(30);
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_TRUE(system.IsPlaying());  // the cycle still runs
  EXPECT_TRUE(system.IsEmitting());
  EXPECT_EQ(Recorder->Calls, 0);
  Steps(20);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_TRUE(system.IsStopped());
  EXPECT_EQ(Recorder->Calls, 1);
  // Another second of steps shows that the finish is reported once and not again while the system
  // stays stopped.
  Steps(50);
  EXPECT_EQ(Recorder->Calls, 1);
}

TEST_F(ParticleStopTest, FinishesOnlyOnceTheLastParticleDied) {
  ParticleSystem& system = OneShot(ParticleStopAction::Callback);
  // The particles now outlive the one-second cycle, so their death and not the cycle's end decides
  // when the system finishes.
  system.Main().StartLifetime = MinMaxFloat::Constant(2);
  system.Play();
  // At 1.2 s the cycle is over, so emission has ended, yet the system counts as playing while
  // particles are left.
  Steps(60);
  EXPECT_FALSE(system.IsEmitting());
  EXPECT_TRUE(system.IsPlaying());
  EXPECT_EQ(Recorder->Calls, 0);
  Steps(40);  // born in the first step, the particles are 1.98 s old now
  EXPECT_EQ(Recorder->Calls, 0);
  Steps(1);
  EXPECT_EQ(Recorder->Calls, 1);
}

TEST_F(ParticleStopTest, StopWithParticlesLeftFinishesWhenTheyDie) {
  ParticleSystem& system = OneShot(ParticleStopAction::Callback);
  // A looping cycle has no end of its own, so the finish seen here can come only from Stop.
  system.SetLoop(true);
  system.Play();
  Steps(5);
  system.Stop();
  // After Stop the system is neither playing nor stopped until its last particle is gone.
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_FALSE(system.IsStopped());
  Steps(10);
  EXPECT_EQ(Recorder->Calls, 0);
  // This makes 30 steps since Play; the particles reached their 0.5 s in step 26.
  Steps(15);
  EXPECT_TRUE(system.IsStopped());
  EXPECT_EQ(Recorder->Calls, 1);
}

TEST_F(ParticleStopTest, StopWithNoParticlesFinishesInTheNextStep) {
  ParticleSystem& system = OneShot(ParticleStopAction::Callback);
  system.Emission().Bursts.clear();
  system.Play();
  Steps(3);
  // Stop does not call listeners itself, even with nothing left to wait for. The callback comes
  // from the following step.
  system.Stop();
  EXPECT_EQ(Recorder->Calls, 0);
  Steps(1);
  EXPECT_EQ(Recorder->Calls, 1);
}

TEST_F(ParticleStopTest, LoopingSystemNeverFinishesByItself) {
  ParticleSystem& system = OneShot(ParticleStopAction::Callback);
  system.SetLoop(true);
  system.Play();
  // Four full cycles, each with a stretch where no particle is alive, and none of them may count
  // as a finish.
  Steps(200);
  EXPECT_TRUE(system.IsPlaying());
  EXPECT_EQ(Recorder->Calls, 0);
}

TEST_F(ParticleStopTest, NeverPlayedOrDisabledSystemsRunNoStopAction) {
  ParticleSystem& idle = OneShot(ParticleStopAction::Callback);
  Steps(5);
  // Stopping a system that was never played starts no run, so there is nothing to finish.
  idle.Stop();
  Steps(5);
  EXPECT_EQ(Recorder->Calls, 0);

  idle.Play();
  Steps(5);
  // Disabling ends the run and clears the particles without counting as a finish, and enabling
  // does not resume it. The 60 steps that follow are more than the 50 a full cycle needs, so a
  // resumed run would show up as a call.
  idle.SetEnabled(false);
  idle.SetEnabled(true);
  Steps(60);
  EXPECT_EQ(Recorder->Calls, 0);
}

TEST_F(ParticleStopTest, StopActionsActOnTheObject) {
  ParticleSystem& none = OneShot(ParticleStopAction::None);
  // Each OneShot call replaces Recorder, so the pointer is saved before the next system is made.
  const TestSupport::StopRecorder* noneRecorder = Recorder;
  ParticleSystem& disable = OneShot(ParticleStopAction::Disable);
  const TestSupport::StopRecorder* disableRecorder = Recorder;
  ParticleSystem& destroy = OneShot(ParticleStopAction::Destroy);
  // The reference tests as false once its object is destroyed, so the result can be checked
  // without touching the object.
  const Ref<SceneObject> destroyed(destroy.GetSceneObject());
  for (ParticleSystem* system : {&none, &disable, &destroy}) system->Play();
  Steps(50);
  EXPECT_TRUE(none.GetSceneObject().ActiveInHierarchy());
  EXPECT_TRUE(none.IsStopped());
  EXPECT_FALSE(disable.GetSceneObject().ActiveInHierarchy());
  EXPECT_FALSE(destroyed);
  EXPECT_EQ(noneRecorder->Calls, 0);  // only the callback action calls listeners
  EXPECT_EQ(disableRecorder->Calls, 0);
}

TEST_F(ParticleStopTest, EveryEnabledListenerHearsAndThrowingOnesAreLogged) {
  ParticleSystem& system = OneShot(ParticleStopAction::Callback);
  TestSupport::StopRecorder* first = Recorder;
  // The first listener throws so that the second one shows the calls carry on after a failure. The
  // exception must end up in the log, not come out of Steps.
  first->Throw = true;
  auto& second = system.GetSceneObject().AddComponent<TestSupport::StopRecorder>();
  auto& disabled = system.GetSceneObject().AddComponent<TestSupport::StopRecorder>();
  disabled.SetEnabled(false);
  system.Play();
  Steps(50);
  EXPECT_EQ(first->Calls, 1);
  EXPECT_EQ(second.Calls, 1);
  EXPECT_EQ(disabled.Calls, 0);
  EXPECT_EQ(Log.Errors(), std::vector<std::string>{"stop listener failed"});
}

// Runs and copies ------------------------------------------------------------------------------

/// Positions after a run of a system with random start values, from a given seed.
std::vector<Vector3> RunFromSeed(TestSupport::ParticleFixture& fixture, std::uint32_t seed) {
  // Seeding comes before the system is made and played, so each draw of the run starts from the
  // same random state.
  Random::Seed(seed);
  ParticleSystem& system = fixture.QuietSystem();
  system.Main().StartSpeed = MinMaxFloat::Between(1, 3);
  system.Main().StartLifetime = MinMaxFloat::Between(0.2f, 0.6f);
  system.Main().GravityModifier = 0.5f;
  system.Shape() = ParticleShapeModule{.Enabled = true, .Type = ParticleShapeType::Cone, .Angle = 30, .Radius = 0.5f};
  system.Emission().RateOverTime = 40;
  system.Play();
  fixture.Steps(40);
  std::vector<Vector3> positions;
  for (const Particle& particle : system.Particles()) positions.push_back(particle.Position);
  // The positions are already copied. Left alive, this system would keep drawing from the shared
  // random state and upset the next run.
  Object::DestroyImmediately(&system.GetSceneObject());
  return positions;
}

TEST_F(ParticleSystemTest, SameSeedRepeatsTheRunExactly) {
  const std::vector<Vector3> first = RunFromSeed(*this, 7);
  const std::vector<Vector3> second = RunFromSeed(*this, 7);
  const std::vector<Vector3> other = RunFromSeed(*this, 8);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);
  // A different seed must change the run, or the equality above would also hold for a system that
  // ignores randomness.
  EXPECT_NE(first, other);
}

TEST_F(ParticleSystemTest, CopyTakesTheSettingsButNotTheParticles) {
  ParticleSystem& source = QuietSystem();
  source.Main().MaxParticles = 7;
  source.Emission().Bursts = {{0, 3}};
  source.Play();
  Steps(1);
  // The source has three living particles and is playing at this point, so an empty, idle copy
  // shows that running state stays behind.
  ParticleSystem& copy = *Instantiate(source.GetSceneObject()).GetComponent<ParticleSystem>();
  EXPECT_EQ(copy.Main().MaxParticles, 7);
  ASSERT_EQ(copy.Emission().Bursts.size(), 1u);
  EXPECT_EQ(copy.ParticleCount(), 0);
  EXPECT_FALSE(copy.IsPlaying());
}

TEST_F(ParticleSystemTest, OnlyEnabledSystemsOnActiveObjectsAreSimulated) {
  // The simulation does not exist until a system is enabled on an active object, so this has to be
  // checked before any is made.
  EXPECT_EQ(ParticleSimulation::Existing(), nullptr);
  SceneObject& authored = AssetStore::CreateTemplate("Effect Template");
  authored.AddComponent<ParticleSystem>().SetPlayOnEnable(true);
  EXPECT_EQ(ParticleSimulation::Existing(), nullptr);  // templates never run

  ParticleSystem& system = QuietSystem();
  ASSERT_NE(ParticleSimulation::Existing(), nullptr);
  system.Emission().RateOverTime = 50;
  system.Play();
  system.SetEnabled(false);
  // Play on a disabled system has no effect. If it ran, 10 steps at rate 50 would leave 10
  // particles.
  system.Play();
  Steps(10);
  EXPECT_EQ(system.ParticleCount(), 0);
}

}  // namespace
