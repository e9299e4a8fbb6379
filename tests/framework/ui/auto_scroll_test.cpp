/*
 * Checks a component that moves a scrollbar by a fixed amount per second once a delay has passed.
 * Activation or enabling starts the delay, and the frames after it add amount times scaled frame
 * time to the bar. The scroller is built on an inactive object, so a test can change its fields
 * before the delay starts.
 */
#include "framework/ui/auto_scroll.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "engine/ui/scrollbar.h"
#include "support/runtime_fixture.h"

namespace {

using Orvane::UI::AutoScroll;

class AutoScrollTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Bar = &TestScene().CreateObject("Bar").AddComponent<Engine::Scrollbar>();
    Engine::SceneObject& object = TestScene().CreateObject("Credits");
    object.SetActive(false);
    Scroller = &object.AddComponent<AutoScroll>();
    Scroller->Amount = 0.5f;
    Scroller->TargetScrollbar = Bar;
  }

  Engine::Scrollbar* Bar = nullptr;
  AutoScroll* Scroller = nullptr;
};

TEST_F(AutoScrollTest, StaysStillForTheDelayThenScrollsAtTheAmountPerSecond) {
  Scroller->GetSceneObject().SetActive(true);

  Frames(3, 0.125f);
  EXPECT_FLOAT_EQ(Bar->Value(), 0);

  // The fourth frame completes 0.5 seconds and already scrolls by its own time: 0.5 x 0.125 =
  // 0.0625. Two more frames make it 0.1875.
  Frames(1, 0.125f);
  EXPECT_FLOAT_EQ(Bar->Value(), 0.0625f);
  Frames(2, 0.125f);
  EXPECT_FLOAT_EQ(Bar->Value(), 0.1875f);
}

TEST_F(AutoScrollTest, EveryEnablingWaitsTheDelayAgain) {
  Scroller->GetSceneObject().SetActive(true);
  Frames(6, 0.125f);
  const float scrolled = Bar->Value();
  ASSERT_GT(scrolled, 0);

  // Switching off and on restarts the delay but leaves the bar where it was.
  Scroller->SetEnabled(false);
  Scroller->SetEnabled(true);
  Frames(3, 0.125f);
  EXPECT_FLOAT_EQ(Bar->Value(), scrolled);

  Frames(1, 0.125f);
  EXPECT_GT(Bar->Value(), scrolled);
}

TEST_F(AutoScrollTest, TheScrollbarKeepsItsValueInRange) {
  Scroller->Delay = 0;
  Scroller->Amount = 10;
  Scroller->GetSceneObject().SetActive(true);
  // A single frame asks for 10 x 0.125 = 1.25, which is past the end of the bar, so the value
  // stops at 1.
  Frames(3, 0.125f);
  EXPECT_FLOAT_EQ(Bar->Value(), 1);

  Scroller->Amount = -10;
  Frames(3, 0.125f);
  EXPECT_FLOAT_EQ(Bar->Value(), 0);
}

TEST_F(AutoScrollTest, DelayAndScrollingRunInScaledGameTime) {
  Scroller->GetSceneObject().SetActive(true);
  Engine::Time::SetScale(0);
  Frames(10, 0.125f);
  EXPECT_FLOAT_EQ(Bar->Value(), 0);

  Engine::Time::SetScale(2);
  // At scale 2 each frame lasts 0.25 seconds. The first is spent on the delay, the second ends it
  // and scrolls 0.5 x 0.25 = 0.125.
  Frames(2, 0.125f);
  EXPECT_FLOAT_EQ(Bar->Value(), 0.125f);
  Engine::Time::SetScale(1);
}

TEST_F(AutoScrollTest, WithoutAScrollbarNothingHappens) {
  Scroller->TargetScrollbar = nullptr;
  Scroller->Delay = 0;
  Scroller->GetSceneObject().SetActive(true);
  Frames(2);
  EXPECT_TRUE(Log.Errors().empty());
}

}  // namespace
