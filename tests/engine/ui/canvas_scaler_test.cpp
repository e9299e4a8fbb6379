/*
 * Checks the scale factor a canvas scaler works out for a screen size, the values its setters
 * refuse or clamp, and when a canvas takes its factor from the scaler.
 */
#include "engine/ui/canvas_scaler.h"

#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "ui_fixture.h"

using namespace Engine;

namespace {

class CanvasScalerTest : public UiTest::UiFixture {};

TEST_F(CanvasScalerTest, ScaleFollowsTheModeAndTheMatch) {
  CanvasScaler& scaler = Root().AddComponent<CanvasScaler>();
  scaler.SetReferenceResolution({800, 600});
  struct Case {
    CanvasScaleMode Mode;
    ScreenMatchMode Match;
    float Weight;
    Vector2 Screen;
    float Expected;
  };
  // With an 800 x 600 reference, a 1600 x 600 screen has ratios 2 and 1: weight 0 takes the
  // width's, weight 1 the height's. At 1600 x 900 they are 2 and 1.5, of which Expand takes the
  // smaller and Shrink the larger.
  const Case cases[] = {
      {CanvasScaleMode::ConstantPixelSize, ScreenMatchMode::MatchWidthOrHeight, 0, {1600, 600}, 1},
      {CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, {1600, 600}, 2},
      {CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 1, {1600, 600}, 1},
      // Half way in log space: twice as wide and half as high balances out.
      {CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.5f, {1600, 300}, 1},
      {CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, {1600, 900}, 1.5f},
      {CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, {1600, 900}, 2},
  };
  for (const Case& c : cases) {
    scaler.SetScaleMode(c.Mode);
    scaler.SetScreenMatchMode(c.Match);
    scaler.SetMatchWidthOrHeight(c.Weight);
    EXPECT_NEAR(scaler.ScaleFactorFor(c.Screen), c.Expected, 1e-5f) << c.Screen.x << " x " << c.Screen.y;
  }
}

TEST_F(CanvasScalerTest, RefusesSizesThatCannotScale) {
  CanvasScaler& scaler = Root().AddComponent<CanvasScaler>();
  EXPECT_THROW(scaler.SetReferenceResolution({0, 600}), ArgumentOutOfRangeError);
  EXPECT_THROW(scaler.SetScaleFactor(-1), ArgumentOutOfRangeError);
  EXPECT_THROW(RootCanvas->SetScaleFactor(0), ArgumentOutOfRangeError);
  // Unlike the sizes above, the match weight is clamped, so 3 becomes 1 without an error.
  scaler.SetMatchWidthOrHeight(3);
  EXPECT_EQ(scaler.MatchWidthOrHeight(), 1);
}

TEST_F(CanvasScalerTest, CanvasUsesTheScalerOnlyWhileItIsEnabled) {
  RootCanvas->SetScaleFactor(3);
  CanvasScaler& scaler = Root().AddComponent<CanvasScaler>();
  scaler.SetScaleFactor(2);
  EXPECT_EQ(RootCanvas->ScaleFactor(), 2);
  scaler.SetEnabled(false);
  // The canvas kept its own factor of 3 while the scaler's 2 was in force.
  EXPECT_EQ(RootCanvas->ScaleFactor(), 3);
}

}  // namespace
