/*
 * Covers the scalar, Vector2 and Vector3 helpers for stepping, blending, measuring, normalising
 * and clamping. Exact comparison is used where the result must land on a given value, such as a
 * target or a blend's end, and a tolerance where rounding is expected. Zero vectors, negative
 * limits and extreme lengths are included because a plain formula would divide by zero, flip the
 * direction or overflow there.
 */
#include "engine/math/vector_math.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
  if (Distance(actual, expected) <= tolerance) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near ("
                                     << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

TEST(VectorMathTest, MoveTowardsScalarStepsWithoutOvershoot) {
  struct Case {
    float Current, Target, MaxDelta, Expected;
  };
  const Case cases[] = {
      {0, 10, 3, 3},    // a plain step
      {10, 0, 3, 7},    // downwards
      {0, 10, 20, 10},  // the last step lands on target
      {5, 5, 1, 5},     // already there
      {0, 10, -2, -2},  // a negative step moves away
      {0.1f, 0.3f, 0.2f, 0.3f},
  };
  for (const Case& c : cases) {
    // Compared without a tolerance, so the last case must return 0.3f itself and not a sum that
    // rounds close to it.
    EXPECT_EQ(MoveTowards(c.Current, c.Target, c.MaxDelta), c.Expected)
        << c.Current << " -> " << c.Target << " by " << c.MaxDelta;
  }
}

TEST(VectorMathTest, MoveTowardsVectorStepsAlongTheLine) {
  Vector3 current(1, 2, 3);
  Vector3 target(1, 2, 13);
  // The line runs 10 along z, so a step of 4 ends at z = 7; a step of -1 backs away to z = 2.
  EXPECT_TRUE(Near(MoveTowards(current, target, 4), Vector3(1, 2, 7)));
  EXPECT_EQ(MoveTowards(current, target, 10), target);
  EXPECT_EQ(MoveTowards(current, target, 100), target);
  // Distance and step are both 0, which would give NaN if the step were divided by the distance.
  EXPECT_EQ(MoveTowards(target, target, 0), target);
  EXPECT_TRUE(Near(MoveTowards(current, target, -1), Vector3(1, 2, 2)));

  // The distance is 5, so a step of 2.5 goes halfway.
  Vector3 diagonal = MoveTowards(Vector3Zero(), Vector3(3, 4, 0), 2.5f);
  EXPECT_TRUE(Near(diagonal, Vector3(1.5f, 2, 0)));

  Vector2 flat = MoveTowards(Vector2(0, 0), Vector2(0, -8), 3);
  EXPECT_FLOAT_EQ(flat.x, 0);
  EXPECT_FLOAT_EQ(flat.y, -3);
}

TEST(VectorMathTest, LerpClampsAndHitsTheEndsExactly) {
  // Adding the full difference to the start can miss the end by a rounding error, so a factor of 1
  // must give the end value exactly. Factors outside 0..1 clamp to the same ends.
  EXPECT_EQ(Lerp(0.1f, 0.7f, 1), 0.7f);
  EXPECT_EQ(Lerp(0.1f, 0.7f, 0), 0.1f);
  EXPECT_EQ(Lerp(0.1f, 0.7f, 5), 0.7f);
  EXPECT_EQ(Lerp(0.1f, 0.7f, -5), 0.1f);
  EXPECT_FLOAT_EQ(Lerp(2, 4, 0.25f), 2.5f);

  EXPECT_TRUE(Near(Lerp(Vector3(0, 0, 0), Vector3(2, -4, 8), 0.5f), Vector3(1, -2, 4)));
  EXPECT_EQ(Lerp(Vector3(0.1f, 0.2f, 0.3f), Vector3(0.7f, 0.9f, 1.1f), 2), Vector3(0.7f, 0.9f, 1.1f));
  EXPECT_EQ(Lerp(Vector2(1, 1), Vector2(3, 5), 0.5f), Vector2(2, 3));
}

TEST(VectorMathTest, LengthsAndDistances) {
  EXPECT_FLOAT_EQ(Distance(Vector3(1, 2, 3), Vector3(4, 6, 3)), 5);
  EXPECT_FLOAT_EQ(Distance(Vector2(1, 1), Vector2(4, 5)), 5);
  EXPECT_FLOAT_EQ(SqrMagnitude(Vector3(3, 4, 12)), 169);
  EXPECT_FLOAT_EQ(Magnitude(Vector3(3, 4, 12)), 13);
  EXPECT_FLOAT_EQ(SqrMagnitude(Vector2(3, 4)), 25);
}

TEST(VectorMathTest, NormalizedKeepsZeroAndCopesWithExtremeLengths) {
  // A zero vector has no direction and comes back as zero, not NaN.
  EXPECT_EQ(Normalized(Vector3Zero()), Vector3Zero());
  EXPECT_EQ(Normalized(Vector2(0, 0)), Vector2(0, 0));
  EXPECT_TRUE(Near(Normalized(Vector3(0, 3, 4)), Vector3(0, 0.6f, 0.8f)));
  // The squared length of these underflows or overflows a float.
  EXPECT_TRUE(Near(Normalized(Vector3(1e-30f, 0, 0)), Vector3Right()));
  // The squares are around 1e-49, below the smallest positive float, yet the 3:4 ratio must
  // survive as 0.6 and 0.8.
  EXPECT_TRUE(Near(Normalized(Vector3(3e-25f, 0, -4e-25f)), Vector3(0.6f, 0, -0.8f)));
  EXPECT_TRUE(Near(Normalized(Vector3(3e30f, 4e30f, 0)), Vector3(0.6f, 0.8f, 0)));
  Vector2 flat = Normalized(Vector2(-5e-30f, 0));
  EXPECT_FLOAT_EQ(flat.x, -1);
}

TEST(VectorMathTest, CrossFollowsTheLeftHandedFrame) {
  // Each product follows the cycle right, up, forward; swapping the operands would reverse the
  // sign.
  EXPECT_EQ(Cross(Vector3Up(), Vector3Forward()), Vector3Right());
  EXPECT_EQ(Cross(Vector3Forward(), Vector3Right()), Vector3Up());
  EXPECT_EQ(Cross(Vector3Right(), Vector3Up()), Vector3Forward());
  EXPECT_FLOAT_EQ(Dot(Vector3(1, 2, 3), Vector3(4, -5, 6)), 12);
  EXPECT_FLOAT_EQ(Dot(Vector2(1, 2), Vector2(3, 4)), 11);
}

TEST(VectorMathTest, AngleInDegrees) {
  struct Case {
    Vector3 From, To;
    float Expected;
  };
  // The last expected value is an angle of 1e-4 radians written in degrees. The negative-zero case
  // matters because the arctangent of 0 over -0 is 180 degrees, not 0.
  const Case cases[] = {
      {Vector3Right(), Vector3Forward(), 90},
      {Vector3(2, 0, 0), Vector3(5, 0, 0), 0},
      {Vector3Up(), Vector3Down(), 180},
      {Vector3(1, 0, 0), Vector3(1, 1, 0), 45},
      {Vector3Zero(), Vector3(1, 0, 0), 0},
      // A zero vector times negative components gives a negative-zero cosine.
      {Vector3Zero(), Vector3(-1, -1, -1), 0},
      // An arccosine of the dot product would read 0 here.
      {Vector3(1, 0, 0), Vector3(1, 1e-4f, 0), 0.0057295779f},
  };
  for (const Case& c : cases) {
    // The tolerance grows with the angle but keeps a small fixed part, so an expected 0 allows
    // some rounding while a reading of 0 for the tiny last angle still fails.
    EXPECT_NEAR(Angle(c.From, c.To), c.Expected, c.Expected * 1e-4f + 1e-5f);
  }
  EXPECT_FLOAT_EQ(Angle(Vector2(1, 0), Vector2(0, -1)), 90);
  EXPECT_FLOAT_EQ(Angle(Vector2(1, 0), Vector2(-1, 0)), 180);
  // The same negative zero arises here: both products in the dot product are -0.
  EXPECT_EQ(Angle(Vector2(0, 0), Vector2(-1, -1)), 0);
}

TEST(VectorMathTest, ClampMagnitudeKeepsDirection) {
  // The length 50 is cut to 5, which scales each component by 0.1.
  EXPECT_TRUE(Near(ClampMagnitude(Vector3(0, 30, 40), 5), Vector3(0, 3, 4)));
  // A vector exactly at the limit is returned unchanged.
  EXPECT_EQ(ClampMagnitude(Vector3(0, 3, 4), 5), Vector3(0, 3, 4));
  EXPECT_EQ(ClampMagnitude(Vector3(1, 0, 0), 10), Vector3(1, 0, 0));
  // A negative limit gives zero; scaling by it would turn the vector round.
  EXPECT_EQ(ClampMagnitude(Vector3(1, 2, 3), -1), Vector3Zero());
  Vector2 flat = ClampMagnitude(Vector2(6, 8), 2);
  EXPECT_FLOAT_EQ(flat.x, 1.2f);
  EXPECT_FLOAT_EQ(flat.y, 1.6f);
}

TEST(VectorMathTest, ScaleIsComponentWise) {
  EXPECT_EQ(Scale(Vector3(1, 2, 3), Vector3(2, -1, 0.5f)), Vector3(2, -2, 1.5f));
  EXPECT_EQ(Scale(Vector2(3, 4), Vector2(2, 0)), Vector2(6, 0));
}

}  // namespace
}  // namespace Engine
