/*
 * Checks that the component drives its SuperTimer from the frame loop while enabled, and that
 * instantiating a template copies the timer along with its sub-timers and listener bindings.
 * Counter is the listener target that shows which object a completion reached.
 */
#include "framework/super_timer_component.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/scene/component.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "support/runtime_fixture.h"

using Engine::SceneObject;
using Orvane::SuperTimer;
using Orvane::SuperTimerComponent;

namespace {

class Counter : public Engine::Component {
 public:
  int Count = 0;
  void Increment() { ++Count; }
};

class SuperTimerComponentTest : public TestSupport::RuntimeFixture {};

TEST_F(SuperTimerComponentTest, UpdatesItsTimerEachFrameWhileEnabled) {
  SuperTimerComponent& component = TestScene().CreateObject("Timer").AddComponent<SuperTimerComponent>();
  component.Timer.Duration = 1;
  component.Timer.Start();
  Frames(1, 0.5f);
  EXPECT_FLOAT_EQ(component.Timer.Progress(), 0.5f);

  component.SetEnabled(false);
  Frames(1, 2.0f);
  // The frame took the clock to 2.5, well past the duration of 1, but a disabled component does
  // not update its timer.
  EXPECT_EQ(component.Timer.Status(), SuperTimer::TimerStatus::Active);

  component.SetEnabled(true);
  Frames(1, 0.1f);  // the time missed while disabled is counted at the next update
  EXPECT_EQ(component.Timer.Status(), SuperTimer::TimerStatus::Comlete);
}

TEST_F(SuperTimerComponentTest, CopyCarriesTheTimerWithSubTimersAndRemappedListeners) {
  SceneObject& authored = Engine::AssetStore::CreateTemplate("Timer");
  Counter& authoredCounter = authored.AddComponent<Counter>();
  SuperTimerComponent& authoredTimer = authored.AddComponent<SuperTimerComponent>();
  authoredTimer.Timer.SubTimers.emplace_back();
  authoredTimer.Timer.SubTimers[0].Duration = 1;
  authoredTimer.Timer.SubTimers[0].OnComplete.Bind(authoredCounter, &Counter::Increment);

  SceneObject& copy = Engine::Instantiate(authored);
  SuperTimer& timer = copy.GetComponent<SuperTimerComponent>()->Timer;
  ASSERT_EQ(timer.SubTimers.size(), 1u);
  // A duration of 5 keeps the parent running at clock 2, while the copied sub-timer with duration
  // 1 completes.
  timer.Duration = 5;
  timer.Start();
  Frames(1, 2.0f);
  // The binding now points at the copy's own Counter; had it kept the old target, the template's
  // count would have risen.
  EXPECT_EQ(copy.GetComponent<Counter>()->Count, 1);
  EXPECT_EQ(authoredCounter.Count, 0);
}

}  // namespace
