/*
 * Follows the enter and exit messages that the 2D world sends to listeners when colliders begin
 * and cease to overlap. Overlaps are compared at fixed steps, and a pair counts only if at least
 * one side is a trigger. A collider that leaves the world ends its pairs without waiting for a
 * step. Small listener components record, throw or destroy from within the callback, which shows
 * that messages keep flowing while the scene changes under them. The last tests tie the world to
 * its runtime.
 */
#include "engine/physics2d/physics_world_2d.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/physics2d/trigger_listener_2d.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/log_capture.h"
#include "support/runtime_fixture.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

/// Notes "enter <other>" and "exit <other>" by the other collider's object name.
class TriggerLog : public Component, public ITriggerListener2D {
 public:
  // In order of arrival and never cleared by the component itself, so a message sent twice or in
  // the wrong order shows up in the comparison.
  std::vector<std::string> Events;

 protected:
  void onTriggerEnter2D(Collider2D& other) override { Events.push_back("enter " + other.GetSceneObject().Name()); }
  void onTriggerExit2D(Collider2D& other) override { Events.push_back("exit " + other.GetSceneObject().Name()); }
};

// Fails on enter only and leaves exit alone, so each overlap that begins raises one error per
// listener of this kind.
class ThrowingListener : public Component, public ITriggerListener2D {
 protected:
  void onTriggerEnter2D(Collider2D&) override { throw std::runtime_error("listener failed"); }
};

/// Destroys the other collider's object at once when it enters.
class Destroyer : public Component, public ITriggerListener2D {
 protected:
  // Destroys without delay, so the other object is gone while the world is still handing out
  // messages for the current step.
  void onTriggerEnter2D(Collider2D& other) override { Object::DestroyImmediately(&other.GetSceneObject()); }
};

class PhysicsWorld2DTest : public TestSupport::RuntimeFixture {
 public:
  /// A unit box with a trigger log, far from everything.
  TriggerLog& Body(const char* name, bool trigger, Vector2 position = {100, 100}) {
    SceneObject& object = TestScene().CreateObject(name);
    object.GetTransform().SetPosition({position, 0});
    // The log is added after the collider, and components a test adds later come after the log,
    // which matters where the order of listeners is checked.
    object.AddComponent<BoxCollider2D>().SetIsTrigger(trigger);
    return object.AddComponent<TriggerLog>();
  }
  static void MoveTo(Component& component, Vector2 position) { component.GetTransform().SetPosition({position, 0}); }
  // Each frame is as long as one fixed step, so the count given is also the number of times
  // overlaps are compared.
  void Steps(int count) { Frames(count, 0.02f); }
};

TEST_F(PhysicsWorld2DTest, EnterAndExitReachBothObjectsOncePerChange) {
  TriggerLog& area = Body("Area", true, {0, 0});
  TriggerLog& visitor = Body("Visitor", false);
  Steps(2);
  EXPECT_THAT(area.Events, IsEmpty());

  MoveTo(visitor, {0.5f, 0});
  // Three steps with the boxes overlapping must give a single enter: only a change is reported,
  // not a lasting overlap.
  Steps(3);
  EXPECT_THAT(area.Events, ElementsAre("enter Visitor"));
  EXPECT_THAT(visitor.Events, ElementsAre("enter Area"));

  MoveTo(visitor, {5, 0});
  Steps(3);
  // The unit boxes now share just a corner of 0.1 x 0.1, which is enough for a new pair and so for
  // a second enter.
  MoveTo(visitor, {0.9f, 0.9f});
  Steps(2);
  EXPECT_THAT(area.Events, ElementsAre("enter Visitor", "exit Visitor", "enter Visitor"));
  EXPECT_THAT(visitor.Events, ElementsAre("enter Area", "exit Area", "enter Area"));
}

TEST_F(PhysicsWorld2DTest, OverlapsAreSeenOnlyAtPhysicsSteps) {
  TriggerLog& area = Body("Area", true, {0, 0});
  TriggerLog& visitor = Body("Visitor", false, {0.5f, 0});
  Frames(1, 0.005f);  // no step is due yet
  EXPECT_THAT(area.Events, IsEmpty());
  // Together with the 0.005 s before, 0.025 s have passed, so exactly one step of 0.02 s falls
  // due.
  Steps(1);
  EXPECT_THAT(area.Events, ElementsAre("enter Visitor"));
  // In and out again between two steps: nothing to report.
  MoveTo(visitor, {5, 0});
  MoveTo(visitor, {0.5f, 0});
  Steps(2);
  EXPECT_THAT(area.Events, ElementsAre("enter Visitor"));
}

TEST_F(PhysicsWorld2DTest, PairsNeedATrigger) {
  TriggerLog& first = Body("First", false, {0, 0});
  TriggerLog& second = Body("Second", false, {0.5f, 0});
  TriggerLog& third = Body("Third", true, {5, 0});
  TriggerLog& fourth = Body("Fourth", true, {5.5f, 0});
  Steps(2);
  EXPECT_THAT(first.Events, IsEmpty());
  EXPECT_THAT(second.Events, IsEmpty());
  // Two triggers also form a pair, and both sides are told.
  EXPECT_THAT(third.Events, ElementsAre("enter Fourth"));
  EXPECT_THAT(fourth.Events, ElementsAre("enter Third"));

  // Turning the trigger off ends the pair at the next step.
  third.GetComponent<BoxCollider2D>()->SetIsTrigger(false);
  // Both flags have to go, because a single remaining trigger would be enough to keep the pair
  // alive.
  fourth.GetComponent<BoxCollider2D>()->SetIsTrigger(false);
  Steps(2);
  EXPECT_THAT(third.Events, ElementsAre("enter Fourth", "exit Fourth"));
}

TEST_F(PhysicsWorld2DTest, LeavingTheWorldReportsExitAtOnce) {
  TriggerLog& area = Body("Area", true, {0, 0});
  TriggerLog& disabled = Body("Disabled", false, {0.5f, 0});
  TriggerLog& inactive = Body("Inactive", false, {-0.5f, 0});
  TriggerLog& destroyed = Body("Destroyed", false, {0, 0.5f});
  Steps(2);
  ASSERT_THAT(area.Events, ElementsAre("enter Disabled", "enter Inactive", "enter Destroyed"));

  // Only the collider is switched off. Its object stays active, so the log on it still hears the
  // exit, in contrast to the deactivated object below.
  disabled.GetComponent<BoxCollider2D>()->SetEnabled(false);
  EXPECT_THAT(area.Events.back(), "exit Disabled");
  EXPECT_THAT(disabled.Events, ElementsAre("enter Area", "exit Area"));

  inactive.GetSceneObject().SetActive(false);
  EXPECT_THAT(area.Events.back(), "exit Inactive");
  EXPECT_THAT(inactive.Events, ElementsAre("enter Area"));  // its own object is inactive by then

  Object::Destroy(&destroyed.GetSceneObject());
  EXPECT_THAT(area.Events.back(), "exit Destroyed");

  area.Events.clear();
  // The exits were already sent on leaving, so the next steps must not find the vanished pairs and
  // report them a second time.
  Steps(3);
  EXPECT_THAT(area.Events, IsEmpty());

  disabled.GetComponent<BoxCollider2D>()->SetEnabled(true);
  Steps(1);
  // Coming back counts as a new overlap: the pair was forgotten on leaving, and the enter is sent
  // at the next step.
  EXPECT_THAT(area.Events, ElementsAre("enter Disabled"));
}

TEST_F(PhysicsWorld2DTest, DestroyingTheTriggerInAFrameReportsExitToTheOther) {
  TriggerLog& area = Body("Area", true, {0, 0});
  TriggerLog& visitor = Body("Visitor", false, {0.5f, 0});
  Steps(1);
  Object::Destroy(&area.GetSceneObject());  // deferred to the end of the frame
  Steps(1);
  // The visitor never moved and stays in the world, so its exit comes solely from the area's
  // disappearance.
  EXPECT_THAT(visitor.Events, ElementsAre("enter Area", "exit Area"));
}

TEST_F(PhysicsWorld2DTest, DisabledListenerStillHears) {
  TriggerLog& area = Body("Area", true, {0, 0});
  // Messages don't depend on the listener's own enabled flag. What silences a listener is an
  // inactive object, as the test of colliders leaving the world shows.
  area.SetEnabled(false);
  Body("Visitor", false, {0.5f, 0});
  Steps(1);
  EXPECT_THAT(area.Events, ElementsAre("enter Visitor"));
}

TEST_F(PhysicsWorld2DTest, ThrowingListenerIsLoggedAndTheOthersStillRun) {
  TriggerLog& area = Body("Area", true, {0, 0});
  area.GetSceneObject().AddComponent<ThrowingListener>();
  // Placed behind the throwing listener on the same object, so it only hears the enter if the
  // exception is caught for each listener separately and does not end the round.
  TriggerLog& after = area.GetSceneObject().AddComponent<TriggerLog>();
  TriggerLog& visitor = Body("Visitor", false, {0.5f, 0});
  Steps(1);
  EXPECT_THAT(Log.Errors(), ElementsAre("listener failed"));
  EXPECT_THAT(area.Events, ElementsAre("enter Visitor"));
  EXPECT_THAT(after.Events, ElementsAre("enter Visitor"));
  EXPECT_THAT(visitor.Events, ElementsAre("enter Area"));
}

TEST_F(PhysicsWorld2DTest, ListenerThatDestroysTheOtherSeesItsExitAndNothingBreaks) {
  TriggerLog& area = Body("Area", true, {0, 0});
  area.GetSceneObject().AddComponent<Destroyer>();
  Body("First", false, {0.5f, 0});
  Body("Second", false, {-0.5f, 0});
  Steps(2);
  // Each exit is sent from inside the destroying callback, and therefore comes before the enter of
  // the next visitor. The log precedes the Destroyer on its object and so notes the enter before
  // the exit.
  EXPECT_THAT(area.Events, ElementsAre("enter First", "exit First", "enter Second", "exit Second"));
  // The destroyed boxes must also be gone from the queries, which leaves the area's own collider
  // as the single result.
  EXPECT_THAT(Physics2D::OverlapCircleAll({0, 0}, 3, LayerMask::Everything()),
              ElementsAre(area.GetComponent<Collider2D>()));
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(PhysicsWorld2DTest, WorldBelongsToItsRuntime) {
  PhysicsWorld2D& world = PhysicsWorld2D::Current();
  EXPECT_EQ(&PhysicsWorld2D::Current(), &world);
  // The request is refused with a warning, and later calls to Current() keep returning the same
  // world, so references to it stay valid while the runtime lives.
  Object::Destroy(&world);
  EXPECT_EQ(&PhysicsWorld2D::Current(), &world);
  EXPECT_THAT(Log.Warnings(),
              ElementsAre("The 2D physics world cannot be destroyed: it lives as long as its runtime."));
}

/// Each runtime starts with an empty world that takes part in its frames.
TEST(PhysicsWorld2DRuntimeTest, EveryRuntimeGetsAFreshWorkingWorld) {
  TestSupport::LogCapture log;
  for (int run = 0; run < 3; ++run) {
    // Declared inside the loop, so the runtime and its world end with each pass before the next
    // one is built.
    Runtime runtime;
    SceneManager::Register("Run", [](Scene&) {});
    SceneManager::Load("Run");
    // Asked before this run creates its colliders, so a hit could only come from the area or
    // visitor of the run before.
    EXPECT_THAT(Physics2D::OverlapCircleAll({0, 0}, 10, LayerMask::Everything()), IsEmpty());

    SceneObject& area = SceneObject::Create("Area");
    area.AddComponent<CircleCollider2D>().SetIsTrigger(true);
    TriggerLog& areaLog = area.AddComponent<TriggerLog>();
    SceneObject::Create("Visitor").AddComponent<CircleCollider2D>();
    runtime.TickFrames(2, 0.02f);
    // Both circles were created without a position and overlap from the start. Two steps yield one
    // enter, which shows that the new world is stepped by the frames of its own runtime.
    EXPECT_THAT(areaLog.Events, ElementsAre("enter Visitor")) << "run " << run;
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
