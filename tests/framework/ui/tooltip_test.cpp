/*
 * Checks a tooltip panel driven directly through Show and Hide: when it appears, how often its
 * show and hide events fire, and where it stands. Most tests run one frame first, so that the
 * panel's start has hidden it and counted one hiding before the calls under test. Delays are
 * measured by running frames of a chosen length, and placement by moving the mouse and reading the
 * panel's position after a frame.
 */
#include "framework/ui/tooltip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/ui/tooltip_fixture.h"

using ::testing::IsEmpty;

namespace {

using TooltipTest::TooltipFixture;

// The checks fall clear of the 0.5 s delay, for example at 0.4 s and 0.6 s, since rounding of the
// summed tenths could decide one made exactly on it.
constexpr float Tenth = 0.1f;

void ExpectAt(Engine::Vector3 actual, Engine::Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class TooltipShowingTest : public TooltipFixture {};

TEST_F(TooltipShowingTest, StartHidesThePanelOnce) {
  Frames(1);

  EXPECT_FALSE(Panel->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(Panel->TooltipBackground->ActiveSelf());
  EXPECT_FALSE(Panel->IsInShow());
  EXPECT_EQ(Shows, 0);
  EXPECT_EQ(Hides, 1);
}

TEST_F(TooltipShowingTest, ShowingWithoutDelayHappensWithinTheCall) {
  Frames(1);

  Panel->Show({0, 0, 0}, 0);

  EXPECT_TRUE(Panel->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(Visible());
  EXPECT_TRUE(Panel->IsInShow());
  EXPECT_EQ(Shows, 1);
}

TEST_F(TooltipShowingTest, NonPositiveDelaysShowAtOnce) {
  Frames(1);
  for (const float delay : {0.0f, -2.0f}) {
    Panel->Hide();
    Panel->Show({0, 0, 0}, delay);
    EXPECT_TRUE(Visible()) << delay;
  }
  // One showing per delay: the Hide in each round keeps the second Show from finding the panel
  // already open.
  EXPECT_EQ(Shows, 2);
}

TEST_F(TooltipShowingTest, ADelayedShowingWaitsScaledTimeWithTheBackgroundOff) {
  Frames(1);

  Panel->Show({0, 0, 0}, 0.5f);
  EXPECT_TRUE(Panel->GetSceneObject().ActiveSelf());
  Frames(4, Tenth);
  EXPECT_FALSE(Visible());
  EXPECT_EQ(Shows, 0);

  Frames(2, Tenth);
  EXPECT_TRUE(Visible());
  EXPECT_EQ(Shows, 1);
}

TEST_F(TooltipShowingTest, ShowingAgainAbandonsThePendingShowing) {
  Frames(1);

  Panel->Show({0, 0, 0}, 0.5f);
  Frames(3, Tenth);
  Panel->Show({0, 0, 0}, 0.5f);
  Frames(3, Tenth);
  // 0.6 s after the first request but 0.3 s after the second: had the first survived, the panel
  // would be visible here.
  EXPECT_FALSE(Visible());

  Frames(3, Tenth);
  EXPECT_TRUE(Visible());
  EXPECT_EQ(Shows, 1);
}

TEST_F(TooltipShowingTest, HidingWithinTheDelayNeverShows) {
  Frames(1);

  Panel->Show({0, 0, 0}, 0.5f);
  Frames(2, Tenth);
  Panel->Hide();
  Frames(10, Tenth);

  EXPECT_FALSE(Panel->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(Panel->TooltipBackground->ActiveSelf());
  EXPECT_EQ(Shows, 0);
  // One hiding from the panel's start and one from the call.
  EXPECT_EQ(Hides, 2);
}

TEST_F(TooltipShowingTest, APanelWithoutBackgroundStillShowsAndHides) {
  Panel->TooltipBackground = nullptr;
  Frames(1);

  Panel->Show({0, 0, 0}, 0);
  // IsInShow stands in for Visible(), which would follow the null background.
  EXPECT_TRUE(Panel->IsInShow());
  Panel->Hide();

  EXPECT_FALSE(Panel->IsInShow());
  EXPECT_EQ(Shows, 1);
  EXPECT_EQ(Hides, 2);
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(TooltipShowingTest, APanelShownBeforeItsStartStaysShown) {
  // Panels are often authored inactive: the first showing comes before their start.
  Panel->GetSceneObject().SetActive(false);
  // The inactive panel does not start in this frame. Its start comes after Show has activated it
  // and must not hide it then, so Hides stays 0.
  Frames(1);

  Panel->MouseFollow = false;
  Panel->Show({300, 200, 0}, 0);
  Frames(2);

  EXPECT_TRUE(Visible());
  EXPECT_EQ(Hides, 0);
  ExpectAt(PanelPosition(), {300, 200, 0});
}

class TooltipPlacementTest : public TooltipFixture {};

TEST_F(TooltipPlacementTest, FollowsTheMouseAtTheOffset) {
  Frames(1);
  Panel->Show({10, -20, 0}, 0);

  struct Case {
    Engine::Vector2 Mouse;
    Engine::Vector3 Expected;
  };
  // Expected is the mouse point plus the offset: (200, 300) gives (210, 280). The second case
  // lands at y = -10, outside the canvas, since the position is not clamped.
  const Case cases[] = {
      {{200, 300}, {210, 280, 0}},
      {{790, 10}, {800, -10, 0}},
      {{0, 600}, {10, 580, 0}},
  };
  for (const Case& c : cases) {
    Hover(c.Mouse);
    Frames(1);
    ExpectAt(PanelPosition(), c.Expected);
  }
}

TEST_F(TooltipPlacementTest, WithoutMouseFollowingTheOffsetIsThePosition) {
  Frames(1);
  Panel->MouseFollow = false;
  Panel->Show({120, 90, 0}, 0);

  Hover({500, 500});
  Frames(2);

  ExpectAt(PanelPosition(), {120, 90, 0});
}

TEST_F(TooltipPlacementTest, ThePanelStaysWhileItWaitsForItsDelay) {
  Frames(1);
  Hover({500, 500});
  Panel->Show({10, 10, 0}, 0.5f);

  Frames(2, Tenth);
  // 0.2 s into the delay the panel is still where MakePanel put it; at 0.6 s it has moved to 500 +
  // 10.
  ExpectAt(PanelPosition(), {40, 30, 0});
  Frames(4, Tenth);
  ExpectAt(PanelPosition(), {510, 510, 0});
}

TEST_F(TooltipPlacementTest, ShowingWithoutArgumentsUsesThePositionFromTheStart) {
  Frames(1);
  Panel->MouseFollow = false;
  Panel->Show({300, 300, 0}, 0);
  Frames(1);

  // Returns to where the panel stood at its start, not to the (300, 300) of the last showing.
  Panel->Show();
  Frames(1);

  EXPECT_TRUE(Visible());
  ExpectAt(PanelPosition(), {40, 30, 0});
}

TEST_F(TooltipPlacementTest, OnACameraCanvasThePointIsConvertedThroughTheCamera) {
  Engine::SceneObject& eye = TestScene().CreateObject("Eye");
  eye.GetTransform().SetPosition({0, 0, -10});
  Engine::Camera& camera = eye.AddComponent<Engine::Camera>();
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(5);
  Engine::Canvas& canvas = MakeCanvas("CameraCanvas");
  canvas.SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
  canvas.SetWorldCamera(&camera);
  Orvane::UI::Tooltip& panel = MakePanel(canvas.GetSceneObject());
  Frames(1);

  // The offset's z is the distance from the camera; the result lies in the z = 0 plane.
  panel.Show({0, 0, 10}, 0);
  // Orthographic size is half the view's height, so 600 pixels span 10 units, 60 pixels to a unit.
  // From the screen centre (400, 300) the mouse is 200 and 150 pixels away: 200 / 60 = 10 / 3 and
  // 150 / 60 = 2.5.
  Hover({600, 450});
  Frames(1);

  ExpectAt(panel.GetTransform().Position(), {10.0f / 3.0f, 2.5f, 0});
}

}  // namespace
