#include "engine/particles/particle_simulation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_stopped_listener.h"
#include "particle_fixture.h"

using namespace Engine;

namespace {

/// Runs a chosen action when its system finishes.
class StopAction : public Component, public ParticleSystemStoppedListener {
 public:
  std::function<void()> Action;
  void OnParticleSystemStopped() override { Action(); }
};

/// Systems switched on and off by a callback in the middle of a step: the step goes through the
/// systems it began with, each as it is when reached, and the changes hold from the next step on.
class ParticleSimulationChangesTest : public TestSupport::ParticleFixture {
 public:
  /// Emits nothing, finishes in the third step (its cycle is the shortest, 0.05 s) and runs
  /// `action` from its stop callback.
  void FinishingSystem(std::function<void()> action) {
    ParticleSystem& system = QuietSystem({0, 0, 0}, "Finishing");
    system.SetLoop(false);
    system.SetDuration(ParticleMainModule::MinimumDuration);
    system.Main().StopAction = ParticleStopAction::Callback;
    system.GetSceneObject().AddComponent<StopAction>().Action = std::move(action);
    system.Play();
  }

  /// Plays (also when enabled again) and emits one particle a step: its count says in how many
  /// steps it ran since it was last enabled.
  ParticleSystem& CountingSystem(const std::string& name) {
    ParticleSystem& system = QuietSystem({0, 0, 0}, name);
    system.SetPlayOnEnable(true);
    system.Emission().RateOverTime = 1 / ParticleFixture::Step;
    system.Play();
    return system;
  }
};

TEST_F(ParticleSimulationChangesTest, SystemSwitchedOffAndOnLaterInTheStepStillRunsInIt) {
  ParticleSystem* later = nullptr;
  FinishingSystem([&] {
    later->SetEnabled(false);
    later->SetEnabled(true);
  });
  later = &CountingSystem("Later");
  Steps(2);
  ASSERT_EQ(later->ParticleCount(), 2);
  Steps(1);
  EXPECT_EQ(later->ParticleCount(), 1);  // cleared by the switch off, then emitted in this step
  Steps(2);
  EXPECT_EQ(later->ParticleCount(), 3);  // once a step, not twice
}

TEST_F(ParticleSimulationChangesTest, SystemSwitchedOnDuringTheStepJoinsFromTheNextStep) {
  ParticleSystem* joining = nullptr;
  FinishingSystem([&] { joining->SetEnabled(true); });
  joining = &CountingSystem("Joining");
  joining->SetEnabled(false);
  Steps(3);
  EXPECT_EQ(joining->ParticleCount(), 0);
  Steps(2);
  EXPECT_EQ(joining->ParticleCount(), 2);
}

TEST_F(ParticleSimulationChangesTest, SystemSwitchedOffDuringTheStepIsSkippedAndLeaves) {
  ParticleSystem* leaving = nullptr;
  ParticleSystem* after = nullptr;
  FinishingSystem([&] { leaving->SetEnabled(false); });
  leaving = &CountingSystem("Leaving");
  after = &CountingSystem("After");
  Steps(3);
  EXPECT_EQ(leaving->ParticleCount(), 0);
  EXPECT_EQ(after->ParticleCount(), 3);
  leaving->SetEnabled(true);
  Steps(2);
  EXPECT_EQ(leaving->ParticleCount(), 2);
  EXPECT_EQ(after->ParticleCount(), 5);
}

}  // namespace
