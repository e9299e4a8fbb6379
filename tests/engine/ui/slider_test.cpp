/*
 * Checks that a Slider keeps its value in range, mirrors it in the fill and handle, and changes it
 * by pointer and by navigation. Whatever the source of a change, the listener appends the new
 * value to Raised, so tests can tell a real change from a repeated or silent one. The range is 0
 * to 1 until a test widens it.
 */
#include "engine/ui/slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ui_fixture.h"

using namespace Engine;

namespace {

/// A slider over a 200 x 20 track at (100, 100), with a fill and a handle area inside it.
class SliderTest : public UiTest::UiFixture {
 public:
  void SetUp() override {
    UiFixture::SetUp();
    SceneObject& track = MakeImage(Root(), "Track", {100, 100}, {200, 20}).GetSceneObject();
    SliderControl = &track.AddComponent<Slider>();
    RectTransform& fillArea = MakeElement(track, "FillArea", {0, 0}, {200, 20});
    Fill = &MakeImage(fillArea.GetSceneObject(), "Fill", {0, 0}, {0, 0});
    RectTransform& handleArea = MakeElement(track, "HandleArea", {0, 0}, {200, 20});
    // The fill and handle start with no layout of their own along the track; the slider places
    // them by moving their anchors within their areas.
    Handle = &MakeImage(handleArea.GetSceneObject(), "Handle", {0, 0}, {10, 0}).GetRectTransform()->GetSceneObject();
    SliderControl->SetFillRect(Fill->GetRectTransform());
    SliderControl->SetHandleRect(Handle->GetComponent<RectTransform>());
    SliderControl->OnValueChanged.AddListener([this](float value) { Raised.push_back(value); });
  }

  Slider* SliderControl = nullptr;
  Image* Fill = nullptr;
  SceneObject* Handle = nullptr;
  std::vector<float> Raised;
};

// The five sets give only four events, because both 6.6 and 6.8 round to 7.
TEST_F(SliderTest, ValuesAreClampedAndRoundedAndRepeatsRaiseNothing) {
  Slider& slider = *SliderControl;
  slider.SetMinValue(0);
  slider.SetMaxValue(10);
  const struct {
    float Set;
    bool Whole;
    float Expected;
  } cases[] = {{4.25f, false, 4.25f}, {-3, false, 0}, {12, false, 10}, {6.6f, true, 7}, {6.8f, true, 7}};
  for (const auto& c : cases) {
    slider.SetWholeNumbers(c.Whole);
    slider.SetValue(c.Set);
    EXPECT_FLOAT_EQ(slider.Value(), c.Expected) << c.Set;
  }
  EXPECT_EQ(Raised, (std::vector<float>{4.25f, 0, 10, 7}));  // 6.8 rounds to the 7 already there

  // Neither NaN nor the silent set raises an event, so the fifth entry comes from lowering the
  // maximum to 2.
  slider.SetValue(std::numeric_limits<float>::quiet_NaN());
  slider.SetValueWithoutNotify(3);
  EXPECT_FLOAT_EQ(slider.Value(), 3);
  slider.SetMaxValue(2);  // the range moves under the value: it follows, with the event
  EXPECT_FLOAT_EQ(slider.Value(), 2);
  EXPECT_EQ(Raised.back(), 2);
  EXPECT_EQ(Raised.size(), 5u);
}

// A value of 0.25 on the track from 100 to 300 puts the fill's end at 100 + 0.25 * 200 = 150.
// Right to left, the fill starts at 1 - 0.25 = 0.75 instead.
TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  SliderControl->SetValue(0.25f);
  EXPECT_EQ(Fill->GetRectTransform()->AnchorMax(), Vector2(0.25f, 1));
  EXPECT_EQ(Handle->GetComponent<RectTransform>()->AnchorMin(), Vector2(0.25f, 0));
  EXPECT_FLOAT_EQ(ScreenRect(*Fill->GetRectTransform()).XMax(), 150);

  SliderControl->SetDirection(SliderDirection::RightToLeft);
  EXPECT_EQ(Fill->GetRectTransform()->AnchorMin(), Vector2(0.75f, 0));
  // A filled image shows the value through its fill amount.
  Fill->SetType(ImageType::Filled);
  SliderControl->SetValue(0.5f);
  EXPECT_FLOAT_EQ(Fill->FillAmount(), 0.5f);
}

// The value is the pointer's distance along the track: (153 - 100) / 200 = 0.265. Beyond the end
// it stops at 1. Once the slider is disabled, a press at 120 does not bring it to 0.1.
TEST_F(SliderTest, PressingAndDraggingTheTrackSetsTheValue) {
  Events->PointerDown(-1, {150, 110});  // a quarter along the track
  EXPECT_FLOAT_EQ(SliderControl->Value(), 0.25f);
  Events->PointerMove(-1, {153, 110});  // follows at once, without a drag threshold
  EXPECT_NEAR(SliderControl->Value(), 0.265f, 1e-5f);
  Events->PointerMove(-1, {400, 110});
  EXPECT_FLOAT_EQ(SliderControl->Value(), 1);
  Events->PointerUp(-1, {400, 110});
  EXPECT_EQ(Raised.size(), 3u);

  SliderControl->SetInteractable(false);
  Events->PointerDown(-1, {120, 110});
  EXPECT_FLOAT_EQ(SliderControl->Value(), 1);
}

// The steps lead through 1, 2, 1 and 0. A move along the axis is used up by the slider, so the
// selection stays on it.
TEST_F(SliderTest, NavigationAlongTheAxisStepsTheValue) {
  SliderControl->SetMaxValue(10);
  SliderControl->Select();
  Events->Navigate(MoveDirection::Right);
  EXPECT_FLOAT_EQ(SliderControl->Value(), 1);
  SliderControl->SetWholeNumbers(true);
  Events->Navigate(MoveDirection::Right);
  Events->Navigate(MoveDirection::Left);
  Events->Navigate(MoveDirection::Left);
  EXPECT_FLOAT_EQ(SliderControl->Value(), 0);
  EXPECT_EQ(Events->CurrentSelectedGameObject(), &SliderControl->GetSceneObject());
}

}  // namespace
