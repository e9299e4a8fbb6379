/*
 * Drives a counter that raises a number in a label from zero to a target, and checks the label
 * text frame by frame. Play sets the target, the delay and the seconds per unit; frame time then
 * fills a step, and a later frame turns the filled time into units. The drawer disables itself on
 * reaching the target, which the tests use as the sign that counting is over. Most step lengths
 * and frame times are powers of two, so their sums are exact in floating point.
 */
#include "framework/ui/animated_int_count_drawer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "support/runtime_fixture.h"

namespace {

using Orvane::UI::AnimatedIntCountDrawer;

class AnimatedIntCountDrawerTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Engine::SceneObject& object = TestScene().CreateObject("Counter");
    Label = &object.AddComponent<Engine::Text>();
    // The label gets other text before the drawer exists, so a "0" in it can come only from the
    // drawer being enabled.
    Label->SetText("old");
    Drawer = &object.AddComponent<AnimatedIntCountDrawer>();
  }

  /// The label after each of `count` frames of `seconds`.
  std::vector<std::string> Shown(int count, float seconds) {
    std::vector<std::string> shown;
    for (int i = 0; i < count; ++i) {
      Frames(1, seconds);
      shown.push_back(Label->GetText());
    }
    return shown;
  }

  Engine::Text* Label = nullptr;
  AnimatedIntCountDrawer* Drawer = nullptr;
};

TEST_F(AnimatedIntCountDrawerTest, EnablingShowsTheCurrentValue) { EXPECT_EQ(Label->GetText(), "0"); }

TEST_F(AnimatedIntCountDrawerTest, CountsOneUnitPerStepAndAStepFrameAddsNoTime) {
  Drawer->Play(3, 0, 0.25f);

  // Two frames fill the step; the third applies it without adding its own time.
  const std::vector<std::string> expected{"0", "0", "1", "1", "1", "2", "2", "2", "3"};
  EXPECT_EQ(Shown(9, 0.125f), expected);
  EXPECT_FALSE(Drawer->Enabled());

  Frames(5, 0.125f);
  EXPECT_EQ(Label->GetText(), "3");
}

TEST_F(AnimatedIntCountDrawerTest, ALongFrameAppliesSeveralUnitsAndStopsAtTheTarget) {
  Drawer->Play(10, 0, 0.1f);

  // At five frames a second each step frame adds two units.
  const std::vector<std::string> expected{"0", "2", "2", "4", "4", "6", "6", "8", "8", "10"};
  EXPECT_EQ(Shown(10, 0.2f), expected);
  EXPECT_FALSE(Drawer->Enabled());

  Drawer->Play(3, 0, 0.1f);
  // The first one-second frame fills the time and the second has ten units due (1.0 / 0.1), but
  // the count must stop at 3.
  EXPECT_EQ(Shown(2, 1.0f).back(), "3");
}

TEST_F(AnimatedIntCountDrawerTest, WaitsTheDelayFromEnablingBeforeCounting) {
  Drawer->Play(1, 0.5f, 0.25f);

  // The fourth frame ends the delay (4 x 0.125 = 0.5) and already fills half of the 0.25 step. The
  // fifth fills the rest and the sixth applies the unit.
  const std::vector<std::string> expected{"0", "0", "0", "0", "0", "1"};
  EXPECT_EQ(Shown(6, 0.125f), expected);
}

TEST_F(AnimatedIntCountDrawerTest, PlayZeroShowsZeroAndStopsAtTheFirstStep) {
  Drawer->Play(0, 0, 0.25f);
  // Even with nothing to count, the drawer stays enabled until a step is applied: two frames fill
  // the 0.25 seconds and the third stops it.
  Frames(2, 0.125f);
  EXPECT_TRUE(Drawer->Enabled());

  Frames(1, 0.125f);

  EXPECT_FALSE(Drawer->Enabled());
  EXPECT_EQ(Label->GetText(), "0");
}

TEST_F(AnimatedIntCountDrawerTest, APlayWhileCountingRestartsTheValueButNotTheTimersOrLabel) {
  Drawer->Play(5, 0, 0.25f);
  // Frames one to three bring the value to 1, and frames four and five fill the next step without
  // applying it.
  Frames(5, 0.125f);
  ASSERT_EQ(Label->GetText(), "1");

  Drawer->Play(5, 0, 0.25f);

  EXPECT_EQ(Label->GetText(), "1");
  Frames(1, 0.125f);  // the step time left from before completes the step
  EXPECT_EQ(Label->GetText(), "1");
  EXPECT_EQ(Drawer->CurrentValue(), 1);
}

TEST_F(AnimatedIntCountDrawerTest, PlayOnAFinishedCountStartsAgainFromZero) {
  Drawer->Play(1, 0, 0.25f);
  Frames(3, 0.125f);
  ASSERT_FALSE(Drawer->Enabled());

  // Play with the target alone keeps the speed of the earlier call, 0.25.
  Drawer->Play(2);

  EXPECT_TRUE(Drawer->Enabled());
  EXPECT_EQ(Label->GetText(), "0");
  EXPECT_EQ(Drawer->TargetValue, 2);
  EXPECT_FLOAT_EQ(Drawer->AnimationSpeed, 0.25f);
}

TEST_F(AnimatedIntCountDrawerTest, CountsInScaledGameTime) {
  Drawer->Play(1, 0, 0.25f);
  Engine::Time::SetScale(0);
  Frames(10, 0.125f);
  EXPECT_EQ(Label->GetText(), "0");

  Engine::Time::SetScale(2);
  // At scale 2 a frame of 0.125 counts as 0.25 seconds, so the first frame fills the step and the
  // second applies it.
  Frames(2, 0.125f);

  EXPECT_EQ(Label->GetText(), "1");
  Engine::Time::SetScale(1);
}

TEST_F(AnimatedIntCountDrawerTest, ASpeedThatIsNotPositiveShowsTheTargetAtOnce) {
  for (const float speed : {0.0f, -1.0f}) {
    Drawer->Play(7, 0, speed);
    // In the second pass Play first puts the finished drawer back to "0", so the "7" of the first
    // pass cannot satisfy the check.
    Frames(1, 0.125f);
    EXPECT_EQ(Label->GetText(), "7") << speed;
    EXPECT_FALSE(Drawer->Enabled()) << speed;
  }
}

TEST_F(AnimatedIntCountDrawerTest, ATinySpeedAgainstAHugeTargetStopsAtTheTarget) {
  // One second holds about 1e30 steps of this length, far more than an int can hold, so the units
  // due must be limited to what is left before the target.
  Drawer->Play(2147483647, 0, 1e-30f);
  Frames(2, 1.0f);

  EXPECT_EQ(Label->GetText(), "2147483647");
  EXPECT_FALSE(Drawer->Enabled());
}

TEST_F(AnimatedIntCountDrawerTest, WithoutALabelItStillCounts) {
  Engine::SceneObject& bare = TestScene().CreateObject("Bare");
  auto& drawer = bare.AddComponent<AnimatedIntCountDrawer>();
  drawer.Play(2, 0, 0.25f);

  Frames(6, 0.125f);

  EXPECT_EQ(drawer.CurrentValue(), 2);
  EXPECT_FALSE(drawer.Enabled());
  EXPECT_TRUE(Log.Errors().empty());
}

}  // namespace
