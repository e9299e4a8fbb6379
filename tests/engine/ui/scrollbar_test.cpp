#include "engine/ui/scrollbar.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

using namespace Engine;

namespace {

/// A horizontal scrollbar over a 200 x 20 track at (100, 100) whose handle covers a fifth of it.
class ScrollbarTest : public UiTest::UiFixture {
 public:
  void SetUp() override {
    UiFixture::SetUp();
    SceneObject& track = MakeImage(Root(), "Track", {100, 100}, {200, 20}).GetSceneObject();
    Bar = &track.AddComponent<Scrollbar>();
    RectTransform& area = MakeElement(track, "SlidingArea", {0, 0}, {200, 20});
    Handle = MakeImage(area.GetSceneObject(), "Handle", {0, 0}, {0, 0}).GetRectTransform();
    Bar->SetHandleRect(Handle);
    Bar->OnValueChanged.AddListener([this](float value) { Raised.push_back(value); });
  }

  Scrollbar* Bar = nullptr;
  RectTransform* Handle = nullptr;
  std::vector<float> Raised;
};

TEST_F(ScrollbarTest, ValuesStayWithinRangeAndOnSteps) {
  Bar->SetValue(0.3f);
  Bar->SetValue(1.5f);
  Bar->SetValue(1);  // already there
  Bar->SetNumberOfSteps(5);
  Bar->SetValue(0.3f);  // onto the nearest quarter
  Bar->SetValue(0.26f);
  EXPECT_FLOAT_EQ(Bar->Value(), 0.25f);
  EXPECT_EQ(Raised, (std::vector<float>{0.3f, 1, 0.25f}));
}

TEST_F(ScrollbarTest, TheHandleCoversItsShareAtTheValue) {
  Bar->SetValue(0.5f);
  const Rect handle = ScreenRect(*Handle);
  EXPECT_FLOAT_EQ(handle.x, 180);  // half of the 160 the handle can travel
  EXPECT_FLOAT_EQ(handle.width, 40);
  Bar->SetDirection(ScrollbarDirection::RightToLeft);
  Bar->SetValue(0);
  EXPECT_FLOAT_EQ(ScreenRect(*Handle).XMax(), 300);
}

TEST_F(ScrollbarTest, DraggingTheHandleAndPagingTheTrack) {
  Events->PointerDown(-1, {120, 110});  // on the handle, 20 from its left edge
  Events->PointerMove(-1, {200, 110});
  EXPECT_FLOAT_EQ(Bar->Value(), 0.5f);
  Events->PointerUp(-1, {200, 110});

  Click({290, 110});  // the track right of the handle: one page on
  EXPECT_FLOAT_EQ(Bar->Value(), 0.7f);
  Click({110, 110});
  EXPECT_FLOAT_EQ(Bar->Value(), 0.5f);
}

}  // namespace
