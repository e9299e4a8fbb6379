#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scrollbar.h"
#include "ui_fixture.h"

using namespace Engine;

namespace {

/// A 200 x 200 view at (100, 100) onto a 200 x 600 column of content, with a vertical scrollbar.
class ScrollRectTest : public UiTest::UiFixture {
 public:
  void SetUp() override {
    UiFixture::SetUp();
    SceneObject& view = MakeImage(Root(), "View", {100, 100}, {200, 200}).GetSceneObject();
    view.AddComponent<RectMask2D>();
    Scroll = &view.AddComponent<ScrollRect>();
    Scroll->SetHorizontal(false);
    Content = &MakeElement(view, "Content", {0, 0}, {200, 600});
    Content->SetAnchors({0, 1}, {0, 1});
    Content->SetPivot({0, 1});
    Content->SetAnchoredPosition({0, 0});  // the top of the content at the top of the view
    Scroll->SetContent(Content);

    SceneObject& track = MakeImage(Root(), "Track", {300, 100}, {20, 200}).GetSceneObject();
    Bar = &track.AddComponent<Scrollbar>();
    Bar->SetDirection(ScrollbarDirection::BottomToTop);
    RectTransform& area = MakeElement(track, "Area", {0, 0}, {20, 200});
    Bar->SetHandleRect(MakeImage(area.GetSceneObject(), "Handle", {0, 0}, {0, 0}).GetRectTransform());
    Scroll->SetVerticalScrollbar(Bar);
    Scroll->OnValueChanged.AddListener([this](Vector2 position) { Positions.push_back(position.y); });
  }

  ScrollRect* Scroll = nullptr;
  RectTransform* Content = nullptr;
  Scrollbar* Bar = nullptr;
  std::vector<float> Positions;
};

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContentAndTheScrollbar) {
  EXPECT_FLOAT_EQ(Scroll->VerticalNormalizedPosition(), 1);  // the top shows
  EXPECT_FLOAT_EQ(Bar->Size(), 1.0f / 3);
  EXPECT_FLOAT_EQ(Bar->Value(), 1);

  Scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(Content->AnchoredPosition().y, 400);
  EXPECT_FLOAT_EQ(Bar->Value(), 0);
  Bar->SetValue(0.5f);  // the scrollbar drives the content back
  EXPECT_FLOAT_EQ(Content->AnchoredPosition().y, 200);
  EXPECT_EQ(Positions, (std::vector<float>{0, 0.5f}));
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithinTheView) {
  Events->PointerDown(-1, {150, 150});
  Events->PointerMove(-1, {150, 250});
  EXPECT_FLOAT_EQ(Content->AnchoredPosition().y, 100);
  Events->PointerMove(-1, {150, 900});  // clamped: the bottom of the content stops at the bottom of the view
  EXPECT_FLOAT_EQ(Content->AnchoredPosition().y, 400);
  Events->PointerMove(-1, {250, 0});  // only vertical, and the top stops at the top
  EXPECT_EQ(Content->AnchoredPosition(), Vector2(0, 0));
  Events->PointerUp(-1, {250, 0});
}

TEST_F(ScrollRectTest, ADragTakesThePressAwayFromAButtonInTheContent) {
  Button& row =
      MakeImage(Content->GetSceneObject(), "Row", {0, 500}, {200, 100}).GetSceneObject().AddComponent<Button>();
  int clicks = 0;
  row.OnClick.AddListener([&] { ++clicks; });

  Click({150, 250});
  EXPECT_EQ(clicks, 1);
  Events->PointerDown(-1, {150, 250});
  Events->PointerMove(-1, {150, 280});
  Events->PointerUp(-1, {150, 280});
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(Content->AnchoredPosition().y, 30);

  Content->SetAnchoredPosition({0, 400});  // the row now lies below the view: the mask cuts it off
  Click({150, 90});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
