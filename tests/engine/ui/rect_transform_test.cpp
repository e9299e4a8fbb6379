/*
 * Checks how a RectTransform turns anchors, offsets, pivot and size into screen rectangles, and
 * how RectTransformUtility maps screen points back onto them. Tests set the layout, call
 * Canvas::ForceUpdateCanvases where the screen, camera or canvas has changed, and then read the
 * result. The expected numbers rest on an 800 x 600 screen unless a test sets another size.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform_utility.h"
#include "ui_fixture.h"

using namespace Engine;

namespace {

class RectTransformTest : public UiTest::UiFixture {};

// Compares within a thousandth of a unit, since scaling and matrix work leave small rounding
// errors; the label tells which rectangle failed.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

// At 1600 x 1200 the scale is 1600 / 800 = 2. The corner box then ends 5 * 2 = 10 short of the
// right edge, at 1590, and with a width of 200 starts at 1390.
TEST_F(RectTransformTest, AnchorsPinAndStretchElementsAsTheScaledScreenChanges) {
  CanvasScaler& scaler = Root().AddComponent<CanvasScaler>();
  scaler.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution({800, 600});
  scaler.SetMatchWidthOrHeight(0);  // follow the width

  // A panel inset by 10 on every side, a box pinned 5 from the upper-right corner, and a strip over
  // the panel's lower half.
  RectTransform& panel = Root().CreateChild("Panel").AddComponent<RectTransform>();
  panel.SetAnchors({0, 0}, {1, 1});
  panel.SetOffsetMin({10, 10});
  panel.SetOffsetMax({-10, -10});
  RectTransform& corner = Root().CreateChild("Corner").AddComponent<RectTransform>();
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetPivot({1, 1});
  corner.SetSizeDelta({100, 40});
  corner.SetAnchoredPosition({-5, -5});
  RectTransform& strip = panel.GetSceneObject().CreateChild("Strip").AddComponent<RectTransform>();
  // These anchors refer to the panel, not the screen, so at scale 1 the strip is half of the
  // panel's 580 high: 290.
  strip.SetAnchors({0, 0}, {1, 0.5f});
  strip.SetSizeDelta({0, 0});

  struct Case {
    Vector2Int Screen;
    float Scale;
    Rect Panel, Corner, Strip;
  };
  const Case cases[] = {
      {{800, 600}, 1, {10, 10, 780, 580}, {695, 555, 100, 40}, {10, 10, 780, 290}},
      {{1600, 1200}, 2, {20, 20, 1560, 1160}, {1390, 1110, 200, 80}, {20, 20, 1560, 580}},
      // Wider than the reference: the width decides, so the canvas is 800 x 300 units.
      {{1600, 600}, 2, {20, 20, 1560, 560}, {1390, 510, 200, 80}, {20, 20, 1560, 280}},
  };
  for (const Case& c : cases) {
    Platform::SetScreenSize(c.Screen);
    // The new screen size has to go through a canvas update before the scale factor and the
    // rectangles are read.
    Canvas::ForceUpdateCanvases();
    SCOPED_TRACE(testing::Message() << c.Screen.x << " x " << c.Screen.y);
    EXPECT_FLOAT_EQ(RootCanvas->ScaleFactor(), c.Scale);
    ExpectRect(ScreenRect(panel), c.Panel, "panel");
    ExpectRect(ScreenRect(corner), c.Corner, "corner");
    ExpectRect(ScreenRect(strip), c.Strip, "strip");
  }
}

// The anchor is the screen's middle, (400, 300), so a minimum offset of (-20, -10) puts the
// lower-left corner at (380, 290). The pivot lies at -20 + 0.25 * 80 = 0 across and -10 + 0.5 * 40
// = 10 up.
TEST_F(RectTransformTest, OffsetsAreCornersRelativeToTheirAnchors) {
  RectTransform& rect = MakeElement(Root(), "Box", {0, 0}, {100, 100});
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetPivot({0.25f, 0.5f});
  rect.SetOffsetMin({-20, -10});
  rect.SetOffsetMax({60, 30});
  EXPECT_EQ(rect.SizeDelta(), Vector2(80, 40));
  EXPECT_EQ(rect.AnchoredPosition(), Vector2(0, 10));  // the pivot, a quarter of the way along
  EXPECT_EQ(rect.OffsetMin(), Vector2(-20, -10));
  EXPECT_EQ(rect.OffsetMax(), Vector2(60, 30));
  ExpectRect(ScreenRect(rect), {380, 290, 80, 40}, "box");
  // The local rectangle is measured from the pivot: a quarter of 80 to its left and half of 40
  // below it.
  ExpectRect(rect.Rect(), {-20, -20, 80, 40}, "local rect");
}

// A position set on the transform is turned into an anchored position: 100 - 800 = -700 and 100 -
// 600 = -500 from the upper-right corner. When the screen grows to 1000 x 800 that distance is
// kept, giving 1000 - 700 = 300 and 800 - 500 = 300.
TEST_F(RectTransformTest, MovingTheTransformDirectlyStaysAnchored) {
  RectTransform& rect = Root().CreateChild("Tip").AddComponent<RectTransform>();
  rect.SetAnchors({1, 1}, {1, 1});
  rect.SetPivot({1, 1});
  rect.GetTransform().SetPosition({100, 100, 0});  // as a tooltip follows the pointer

  EXPECT_EQ(rect.AnchoredPosition(), Vector2(-700, -500));
  Platform::SetScreenSize({1000, 800});
  Canvas::ForceUpdateCanvases();
  const Vector3 position = rect.GetTransform().Position();
  EXPECT_FLOAT_EQ(position.x, 300);
  EXPECT_FLOAT_EQ(position.y, 300);

  rect.SetAnchoredPosition({-10, -10});  // an explicit position replaces the move
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(rect.GetTransform().Position().x, 990);
}

// The near edges belong to the rectangle and the far ones do not, so a point on the border between
// two touching boxes hits just one of them.
TEST_F(RectTransformTest, ContainsScreenPointFollowsRotationAndExcludesFarEdges) {
  RectTransform& box = MakeElement(Root(), "Box", {350, 250}, {100, 100});
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {350, 250}, nullptr));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {450, 300}, nullptr));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {400, 350}, nullptr));

  box.SetPivot({0.5f, 0.5f});
  box.SetAnchoredPosition({400, 300});
  // The rotated square reaches 50 * sqrt(2), about 70.7, from its centre along each axis. The
  // point 60 to the right is therefore inside, while the one 40 across and 40 up is outside,
  // although the unrotated square would hold it.
  box.GetTransform().SetLocalEulerAngles({0, 0, 45});  // a diamond around (400, 300)
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {460, 300}, nullptr));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {440, 340}, nullptr));
}

// The default box covers 350 to 450 across and 250 to 350 up, so screen point (449, 349) lies 49
// from its centre on both axes. Hits must go through the camera, as the canvas is a plane in the
// world 10 units in front of it.
TEST_F(RectTransformTest, CameraCanvasFillsTheViewAtItsPlaneDistance) {
  SceneObject& eye = TestScene().CreateObject("Camera");
  Camera& camera = eye.AddComponent<Camera>();
  RootCanvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  RootCanvas->SetWorldCamera(&camera);
  RootCanvas->SetPlaneDistance(10);
  RectTransform& box = Root().CreateChild("Box").AddComponent<RectTransform>();  // 100 x 100 in the middle
  Canvas::ForceUpdateCanvases();

  EXPECT_EQ(RootCanvas->EventCamera(), &camera);
  EXPECT_NEAR(box.GetWorldCorners()[0].z, 10, 1e-4f);
  const std::optional<Vector2> local =
      RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {449, 349}, &camera);
  ASSERT_TRUE(local);
  EXPECT_NEAR(local->x, 49, 1e-2f);
  EXPECT_NEAR(local->y, 49, 1e-2f);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {351, 251}, &camera));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {452, 300}, &camera));

  eye.GetTransform().SetEulerAngles({0, 180, 0});  // facing away: the plane follows the camera
  Canvas::ForceUpdateCanvases();
  EXPECT_NEAR(box.GetTransform().Position().z, -10, 1e-3f);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {400, 300}, &camera));
}

}  // namespace
