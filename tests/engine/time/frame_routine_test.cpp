/*
 * Checks coroutines that run on a component and are resumed frame by frame. StartRoutine runs the
 * body up to its first wait, and later frames resume it once the wait is over. The Runner
 * component notes each step it reaches, so a test can tell from Steps how far a routine came.
 * RoutineScheduler::Count shows whether an ended routine has also left the scheduler.
 */
#include "engine/time/frame_routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "support/runtime_fixture.h"

using namespace Engine;
using ::testing::ElementsAre;

namespace {

class Runner : public Component {
 public:
  std::vector<std::string> Steps;

  // Passes through the three kinds of wait in turn, noting a step after each, so the last entry
  // tells which wait is pending.
  FrameRoutine Sequence() {
    Steps.push_back("first");
    co_await NextFrame{};
    Steps.push_back("next");
    co_await WaitSeconds{1.0f};
    Steps.push_back("scaled");
    co_await WaitRealSeconds{1.0f};
    Steps.push_back("real");
  }

  FrameRoutine Forever() {
    for (;;) {
      Steps.push_back("tick");
      co_await NextFrame{};
    }
  }

  FrameRoutine Failing() {
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
  }

  // Deactivates the object from inside the running routine. The body still runs on to its next
  // co_await, but is not resumed after it.
  FrameRoutine StopsItsOwnObject() {
    GetSceneObject().SetActive(false);
    Steps.push_back("after deactivation");
    co_await NextFrame{};
    Steps.push_back("never");
  }
};

class FrameRoutineTest : public TestSupport::RuntimeFixture {
 public:
  Runner& MakeRunner() { return TestScene().CreateObject("Runner").AddComponent<Runner>(); }
};

TEST_F(FrameRoutineTest, FirstStepRunsAtOnceAndWaitsFollowTheirClocks) {
  Runner& runner = MakeRunner();
  runner.StartRoutine(runner.Sequence());
  EXPECT_THAT(runner.Steps, ElementsAre("first"));
  Frames(1, 0.5f);
  EXPECT_THAT(runner.Steps, ElementsAre("first", "next"));
  Frames(1, 0.5f);
  // Only 0.5 of the scaled second has passed, since the wait began in the frame that noted "next".
  // The following frame completes it.
  EXPECT_EQ(runner.Steps.size(), 2u);
  Frames(1, 0.5f);
  EXPECT_THAT(runner.Steps, ElementsAre("first", "next", "scaled"));
  // Stops scaled time just as the real-time wait begins, so the two 0.5 frames that end it can
  // only have counted unscaled time.
  Time::SetScale(0);
  Frames(1, 0.5f);
  EXPECT_EQ(runner.Steps.size(), 3u);
  Frames(1, 0.5f);
  EXPECT_THAT(runner.Steps, ElementsAre("first", "next", "scaled", "real"));
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(FrameRoutineTest, ScaledWaitStandsStillAtTimeScaleZero) {
  Runner& runner = MakeRunner();
  runner.StartRoutine(runner.Sequence());
  Frames(1, 0.1f);
  Time::SetScale(0);
  // Ten real seconds go by, yet the one-second scaled wait does not end.
  Frames(20, 0.5f);
  EXPECT_THAT(runner.Steps, ElementsAre("first", "next"));
}

TEST_F(FrameRoutineTest, DeactivationEndsRoutinesButDisablingTheComponentDoesNot) {
  Runner& runner = MakeRunner();
  runner.StartRoutine(runner.Forever());
  runner.SetEnabled(false);
  Frames(1);
  // One tick from the start and one from the frame, so the disabled component's routine still ran.
  EXPECT_EQ(runner.Steps.size(), 2u);
  runner.GetSceneObject().SetActive(false);
  Frames(3);
  EXPECT_EQ(runner.Steps.size(), 2u);
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(FrameRoutineTest, StopAllAndDestructionEndRoutines) {
  Runner& runner = MakeRunner();
  runner.StartRoutine(runner.Forever());
  runner.StopAllRoutines();
  Frames(2);
  EXPECT_EQ(runner.Steps.size(), 1u);
  // Stopping all routines does not bar the component from starting new ones.
  runner.StartRoutine(runner.Forever());
  Object::Destroy(&runner.GetSceneObject());
  // Checked without a frame in between: the routine is gone as soon as Destroy returns.
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(FrameRoutineTest, StartingOnAnInactiveObjectIsRefusedWithAnErrorLine) {
  Runner& runner = MakeRunner();
  runner.GetSceneObject().SetActive(false);
  const RoutineHandle handle = runner.StartRoutine(runner.Sequence());
  EXPECT_FALSE(handle);
  // Calling Sequence only creates the coroutine; its body waits for StartRoutine, so a refused
  // start leaves no step behind.
  EXPECT_TRUE(runner.Steps.empty());
  ASSERT_EQ(Log.Errors().size(), 1u);
  EXPECT_THAT(Log.Errors()[0], ::testing::HasSubstr("'Runner' is inactive"));
}

TEST_F(FrameRoutineTest, ExceptionEndsTheRoutineWithAnErrorLine) {
  Runner& runner = MakeRunner();
  runner.StartRoutine(runner.Failing());
  Frames(2);
  EXPECT_THAT(Log.Errors(), ElementsAre("routine failed"));
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(FrameRoutineTest, RoutineThatDeactivatesItsObjectEndsSafely) {
  Runner& runner = MakeRunner();
  runner.StartRoutine(runner.StopsItsOwnObject());
  Frames(2);
  EXPECT_THAT(runner.Steps, ElementsAre("after deactivation"));
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

}  // namespace
