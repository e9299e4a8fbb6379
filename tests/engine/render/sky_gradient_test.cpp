/*
 * Evaluates a three-colour sky for given directions, and checks how the colours are taken from a
 * material.
 */
#include "engine/render/sky_gradient.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"

using namespace Engine;

namespace {

TEST(SkyGradientTest, RunsFromGroundThroughHorizonToTop) {
  const SkyGradient sky{.Top = Color::Blue(), .Horizon = Color::White(), .Ground = Color::Black()};
  EXPECT_EQ(sky.Evaluate({0, 1, 0}), Color::Blue());
  EXPECT_EQ(sky.Evaluate({0, 5, 0}), Color::Blue()) << "directions need not be normalised";
  EXPECT_EQ(sky.Evaluate({1, 0, 0}), Color::White());
  // A zero vector has no direction to normalise, and must still give the horizon colour.
  EXPECT_EQ(sky.Evaluate({0, 0, 0}), Color::White());
  EXPECT_EQ(sky.Evaluate({0, -1, 0}), Color::Black());
  // Halfway up the top colour already dominates.
  const Color up = sky.Evaluate({1, 1, 0});
  // The direction rises to a height of about 0.707. Even a straight blend from white to blue would
  // leave red near 0.293, just under this limit.
  EXPECT_LT(up.r, 0.3f);
  EXPECT_GT(up.b, 0.99f);
}

TEST(SkyGradientTest, TakesTheColoursTheMaterialSetsAndDefaultsTheRest) {
  const SkyGradient defaults;
  EXPECT_EQ(SkyGradient::FromMaterial(nullptr).Top, defaults.Top);
  Material material("Dusk", "Sky/Gradient");
  material.SetColor("_TopColor", Color::Red());
  material.SetColor("_HorizonColor", Color::Yellow());
  const SkyGradient sky = SkyGradient::FromMaterial(&material);
  EXPECT_EQ(sky.Top, Color::Red());
  EXPECT_EQ(sky.Horizon, Color::Yellow());
  // The material never sets a ground colour, so the default remains.
  EXPECT_EQ(sky.Ground, defaults.Ground);
}

}  // namespace
