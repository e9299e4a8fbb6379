/*
 * Evaluates a colour over time from keys, blending linearly between neighbours and holding the
 * first and last colours outside them. The cases also fix what an empty gradient returns, how a
 * repeated time is handled and which times are refused.
 */
#include "engine/particles/color_gradient.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/errors.h"

using namespace Engine;

namespace {

TEST(ColorGradientTest, BlendsBetweenKeysAndHoldsTheEnds) {
  // The keys are listed out of order on purpose: evaluation must use their times, not their
  // positions. At 0.25, halfway from red to white, the result is (1, 0.5, 0.5).
  const ColorGradient gradient{{1, Color::Blue()}, {0, Color::Red()}, {0.5f, Color::White()}};
  struct Case {
    float Time;
    Color Expected;
  };
  const Case cases[] = {
      {-1, Color::Red()},
      {0, Color::Red()},
      {0.25f, Color{1, 0.5f, 0.5f, 1}},
      {0.5f, Color::White()},
      {0.75f, Color{0.5f, 0.5f, 1, 1}},
      {1, Color::Blue()},
      {2, Color::Blue()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Time);
    EXPECT_TRUE(NearlyEqual(gradient.Evaluate(c.Time), c.Expected));
  }
}

TEST(ColorGradientTest, EmptyReadsWhiteAndKeysAtTheSameTimeReplace) {
  ColorGradient gradient;
  EXPECT_EQ(gradient.Evaluate(0.3f), Color::White());
  gradient.AddKey(0.5f, Color::Red());
  gradient.AddKey(0.5f, Color::Green());
  // The second key takes the place of the first, so the count stays at 1.
  ASSERT_EQ(gradient.Keys().size(), 1u);
  EXPECT_EQ(gradient.Evaluate(0), Color::Green());
  // NaN compares false with any time and so has no place in the order of the keys.
  EXPECT_THROW(gradient.AddKey(std::numeric_limits<float>::quiet_NaN(), Color::Red()), ArgumentOutOfRangeError);
}

}  // namespace
