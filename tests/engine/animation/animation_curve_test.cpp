/*
 * Checks how a curve reads a value between, on and outside its keys, for linear and constant
 * interpolation, and how adding keys changes it. Evaluation relies on keys being ordered by time,
 * with one key for each time and only finite numbers.
 */
#include "engine/animation/animation_curve.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/errors.h"

using namespace Engine;

namespace {

TEST(AnimationCurveTest, LinearCurveInterpolatesAndHoldsItsEnds) {
  const AnimationCurve curve({{2, 30}, {0, 10}, {1, 20}});  // keys in any order
  // Time 1.25 lies a quarter of the way from 20 to 30, which gives 22.5.
  const struct {
    float Time;
    float Expected;
  } cases[] = {{-5, 10}, {0, 10}, {0.5f, 15}, {1, 20}, {1.25f, 22.5f}, {2, 30}, {9, 30}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(curve.Evaluate(c.Time), c.Expected) << "at " << c.Time;
}

TEST(AnimationCurveTest, ConstantCurveHoldsTheEarlierKey) {
  const AnimationCurve curve({{0, 1}, {1, 5}, {2, 9}}, CurveInterpolation::Constant);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.99f), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 5);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 5);
  EXPECT_FLOAT_EQ(curve.Evaluate(2), 9);
}

TEST(AnimationCurveTest, KeyAtAKeyedTimeReplacesItsValue) {
  AnimationCurve curve = AnimationCurve::Line(0, 0, 1, 1);
  // The end key moves from 1 to 4, so the midpoint reads 2.
  curve.AddKey(1, 4);
  ASSERT_EQ(curve.Keys().size(), 2u);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2);
}

TEST(AnimationCurveTest, EmptyCurveReadsZeroAndNonFiniteKeysAreRefused) {
  AnimationCurve curve;
  EXPECT_TRUE(curve.IsEmpty());
  EXPECT_FLOAT_EQ(curve.Evaluate(3), 0);
  EXPECT_THROW(curve.AddKey(std::numeric_limits<float>::quiet_NaN(), 0), ArgumentOutOfRangeError);
  EXPECT_THROW(curve.AddKey(0, std::numeric_limits<float>::infinity()), ArgumentOutOfRangeError);
  // A refused key must not be left behind in the curve.
  EXPECT_TRUE(curve.IsEmpty());
}

}  // namespace
