/*
 * Exercises the quaternion functions in a left-handed frame, with angles in degrees. Results are
 * mostly judged by what the rotation does, either by turning a known vector or by the angle to an
 * expected rotation, since different quaternions and Euler angles can describe the same turn. The
 * remaining checks cover unit length, zero input, clamped factors and accuracy at very small
 * angles.
 */
#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "engine/math/vector_math.h"

namespace Engine {
namespace {

testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
  if (Distance(actual, expected) <= tolerance) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near ("
                                     << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// q and -q are the same rotation.
testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float degrees = 1e-3f) {
  float angle = AngleBetween(actual, expected);
  // A NaN angle makes this comparison false, so it is reported as a failure.
  if (angle <= degrees) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

testing::AssertionResult IsUnit(Quaternion q) {
  float length = glm::length(q);
  if (std::abs(length - 1.0f) <= 1e-5f) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "length " << length;
}

TEST(QuaternionTest, EulerAxesFollowTheLeftHandedFrame) {
  struct Case {
    Vector3 Degrees, Input, Expected;
  };
  // A turn of 90 degrees takes forward to right about y, forward to down about x, and right to up
  // about z.
  const Case cases[] = {
      {{0, 90, 0}, Vector3Forward(), Vector3Right()},
      {{90, 0, 0}, Vector3Forward(), Vector3Down()},
      {{0, 0, 90}, Vector3Right(), Vector3Up()},
      {{0, -90, 0}, Vector3Forward(), Vector3Left()},
      {{0, 180, 0}, Vector3Forward(), Vector3Back()},
      // Order z, then x, then y: each pair tells the orders apart.
      {{90, 90, 0}, Vector3Forward(), Vector3Down()},
      {{0, 90, 90}, Vector3Right(), Vector3Up()},
      {{90, 0, 90}, Vector3Right(), Vector3Forward()},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(Rotate(Euler(c.Degrees), c.Input), c.Expected))
        << "Euler(" << c.Degrees.x << ", " << c.Degrees.y << ", " << c.Degrees.z << ")";
  }
  // Products apply from right to left: z first, then x, then y.
  EXPECT_TRUE(SameRotation(Euler({10, 20, 30}), Euler({0, 20, 0}) * Euler({10, 0, 0}) * Euler({0, 0, 30})));
}

TEST(QuaternionTest, AngleAxisMatchesEulerAndIgnoresAxisLength) {
  EXPECT_TRUE(SameRotation(AngleAxis(90, Vector3(0, 5, 0)), Euler({0, 90, 0})));
  EXPECT_TRUE(SameRotation(AngleAxis(-30, Vector3Right()), Euler({-30, 0, 0})));
  // A zero axis has no direction to turn about, so the angle is ignored.
  EXPECT_EQ(AngleAxis(45, Vector3Zero()), QuaternionIdentity());
  EXPECT_TRUE(IsUnit(AngleAxis(123, Vector3(1, 2, 3))));
}

TEST(QuaternionTest, ToEulerGivesAnglesInRangeThatRebuildTheRotation) {
  EXPECT_EQ(ToEuler(QuaternionIdentity()), Vector3Zero());
  EXPECT_TRUE(Near(ToEuler(Euler({0, -90, 0})), Vector3(0, 270, 0), 1e-3f));
  EXPECT_TRUE(Near(ToEuler(Euler({10, 20, 30})), Vector3(10, 20, 30), 1e-3f));
  // Angles are wrapped into [0, 360): -45 becomes 315, 400 becomes 40 and -10 becomes 350.
  EXPECT_TRUE(Near(ToEuler(Euler({-45, 400, -10})), Vector3(315, 40, 350), 1e-3f));

  // x stays short of 90 degrees either way, where y and z are still separate turns; the poles have
  // a test of their own. The steps of 17, 47 and 53 sample many quadrant combinations without a
  // full sweep.
  for (float x = -85; x <= 85; x += 17) {
    for (float y = -180; y < 540; y += 47) {
      for (float z = -360; z <= 360; z += 53) {
        Quaternion q = Euler({x, y, z});
        Vector3 angles = ToEuler(q);
        for (int i = 0; i < 3; ++i) {
          EXPECT_GE(angles[i], 0.0f);
          EXPECT_LT(angles[i], 360.0f);
        }
        // The rotations are compared, not the angles, because the inputs go beyond one turn and
        // come back wrapped.
        EXPECT_TRUE(SameRotation(Euler(angles), q)) << x << ", " << y << ", " << z;
      }
    }
  }
}

TEST(QuaternionTest, ToEulerAtGimbalLockPutsTheTurnIntoY) {
  // Looking straight up or down, y and z turn about the same axis, so one of them is redundant.
  // With z given as 0, y comes back unchanged.
  EXPECT_TRUE(Near(ToEuler(Euler({90, 30, 0})), Vector3(90, 30, 0), 1e-3f));
  EXPECT_TRUE(Near(ToEuler(Euler({-90, 10, 0})), Vector3(270, 10, 0), 1e-3f));
  for (float x : {90.0f, -90.0f, 89.99f, -89.99f}) {
    for (float z : {0.0f, 25.0f, -70.0f}) {
      Quaternion q = Euler({x, 40, z});
      // At x = 90 the z turn counts against y: (90, 40, 25) is the same rotation as (90, 15, 0).
      // The original angles are therefore lost, but the rotation must survive. The tolerance is
      // twice the default, as precision is poor near the poles.
      EXPECT_TRUE(SameRotation(Euler(ToEuler(q)), q, 2e-3f)) << x << ", " << z;
    }
  }
}

TEST(QuaternionTest, ToEulerNormalisesItsInput) {
  Quaternion q = Euler({10, 20, 30});
  // Scaling a quaternion by 3 must not change the angles read from it, and a zero quaternion reads
  // as no rotation.
  EXPECT_TRUE(Near(ToEuler(q * 3.0f), Vector3(10, 20, 30), 1e-3f));
  EXPECT_EQ(ToEuler(Quaternion(0, 0, 0, 0)), Vector3Zero());
}

TEST(QuaternionTest, LookRotationPointsForwardWithUpAsCloseAsPossible) {
  struct Case {
    Vector3 Forward, Up;
  };
  const Case cases[] = {
      {{1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}},           {{1, 2, 3}, {0, 1, 0}},
      {{0, 0, 1}, {1, 1, 0}}, {{-2, 0.5f, 1}, {0.3f, -1, 0.2f}}, {{0, 1, 1e-5f}, {0, 1, 0}},  // up almost along forward
  };
  for (const Case& c : cases) {
    Quaternion q = LookRotation(c.Forward, c.Up);
    Vector3 forward = Normalized(c.Forward);
    // The expected up is the requested one with its part along forward removed, then scaled to
    // unit length. For forward (0, 0, 1) and up (1, 1, 0) nothing is removed, which gives a roll
    // of 45 degrees.
    Vector3 expectedUp = Normalized(c.Up - forward * Dot(c.Up, forward));
    EXPECT_TRUE(IsUnit(q));
    EXPECT_TRUE(Near(Rotate(q, Vector3Forward()), forward));
    // The tolerance is wider than the default because removing almost all of an up vector nearly
    // parallel to forward magnifies rounding errors.
    EXPECT_TRUE(Near(Rotate(q, Vector3Up()), expectedUp, 1e-4f));
  }
  EXPECT_TRUE(SameRotation(LookRotation(Vector3Right()), Euler({0, 90, 0})));
  // Looking straight down without naming an up vector must still give this particular roll, not
  // just one that faces down.
  EXPECT_TRUE(SameRotation(LookRotation(Vector3Down()), Euler({90, 0, 0})));
}

TEST(QuaternionTest, LookRotationDegenerateInputs) {
  EXPECT_EQ(LookRotation(Vector3Zero()), QuaternionIdentity());
  // Up along forward or zero: any roll is as good, the result still faces forward.
  for (Vector3 up : {Vector3Up(), Vector3Down(), Vector3Zero()}) {
    Quaternion q = LookRotation(Vector3(0, 3, 0), up);
    EXPECT_TRUE(IsUnit(q));
    EXPECT_TRUE(Near(Rotate(q, Vector3Forward()), Vector3Up()));
    // Forward already points up here, so the rotated up vector must be at right angles to it.
    EXPECT_NEAR(Dot(Rotate(q, Vector3Up()), Vector3Up()), 0, 1e-5f);
  }
}

TEST(QuaternionTest, FromToRotationTurnsOneDirectionIntoAnother) {
  struct Case {
    Vector3 From, To;
  };
  // Opposite directions have no unique axis, as their cross product is zero, so a perpendicular
  // one has to be chosen. The nearly opposite pair tests the edge of that choice.
  const Case cases[] = {
      {{0, 0, 1}, {1, 0, 0}},       {{1, 2, 3}, {-3, 0.5f, 2}}, {{0, 0, 1}, {0, 0, -1}},  // opposite
      {{1, 0, 0}, {-1, 0, 0}},       // opposite along the first fallback axis
      {{1, 1, 0}, {-1, -1, 1e-7f}},  // nearly opposite
      {{2, 0, 0}, {1, 1e-6f, 0}},    // nearly equal
  };
  for (const Case& c : cases) {
    Quaternion q = FromToRotation(c.From, c.To);
    EXPECT_TRUE(IsUnit(q));
    EXPECT_TRUE(Near(Rotate(q, Normalized(c.From)), Normalized(c.To), 1e-5f));
  }
  // Mapping one direction onto the other leaves the twist open; a total angle of 90 degrees shows
  // that none was added.
  EXPECT_NEAR(AngleBetween(FromToRotation(Vector3Right(), Vector3Forward()), QuaternionIdentity()), 90, 1e-4f);
  EXPECT_EQ(FromToRotation(Vector3Zero(), Vector3Up()), QuaternionIdentity());
}

TEST(QuaternionTest, SlerpTakesTheShortArcAndClamps) {
  Quaternion a = QuaternionIdentity();
  Quaternion b = Euler({0, 90, 0});
  EXPECT_TRUE(SameRotation(Slerp(a, b, 0.5f), Euler({0, 45, 0})));
  // -b is the same rotation as b. Without flipping the sign, the blend would go the long way round
  // and reach 225 degrees at the halfway point instead of 45.
  EXPECT_TRUE(SameRotation(Slerp(a, -b, 0.5f), Euler({0, 45, 0})));
  EXPECT_TRUE(SameRotation(Slerp(a, b, 2), b));
  EXPECT_TRUE(SameRotation(Slerp(a, b, -1), a));
  EXPECT_TRUE(IsUnit(Slerp(a * 2.0f, b, 0.3f)));
  // For tiny angles the sine that slerp divides by is close to 0, so this step guards against lost
  // precision.
  EXPECT_TRUE(SameRotation(Slerp(a, Euler({0, 0.001f, 0}), 0.5f), Euler({0, 0.0005f, 0}), 1e-5f));
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
  Quaternion q = Euler({10, 20, 30});
  EXPECT_TRUE(SameRotation(q * Inverse(q), QuaternionIdentity()));
  EXPECT_TRUE(Near(Rotate(Inverse(q), Rotate(q, Vector3(1, 2, 3))), Vector3(1, 2, 3)));
  // A non-unit quaternion gets its true inverse.
  Quaternion scaled = q * 2.0f;
  // The conjugate alone would give a product of 4 for a quaternion of length 2; the true inverse
  // also divides by the squared length. Both w and the length being 1 means the product is the
  // identity.
  Quaternion product = scaled * Inverse(scaled);
  EXPECT_NEAR(product.w, 1, 1e-6f);
  EXPECT_NEAR(glm::length(product), 1, 1e-6f);
  EXPECT_EQ(Inverse(Quaternion(0, 0, 0, 0)), QuaternionIdentity());
  EXPECT_EQ(Normalized(Quaternion(0, 0, 0, 0)), QuaternionIdentity());
}

TEST(QuaternionTest, AngleBetweenIsAccurateForSmallAndSignFlippedRotations) {
  EXPECT_NEAR(AngleBetween(Euler({0, 30, 0}), Euler({0, 100, 0})), 70, 1e-4f);
  // The headings are 340 degrees apart as numbers, but 20 the short way.
  EXPECT_NEAR(AngleBetween(Euler({0, -170, 0}), Euler({0, 170, 0})), 20, 1e-3f);
  Quaternion q = Euler({10, 20, 30});
  EXPECT_EQ(AngleBetween(q, -q), 0);
  // An arccosine of the dot product would read 0 here.
  EXPECT_NEAR(AngleBetween(QuaternionIdentity(), AngleAxis(0.01f, Vector3Up())), 0.01f, 1e-6f);
}

TEST(QuaternionTest, RotateTowardsStepsWithoutOvershoot) {
  Quaternion from = QuaternionIdentity();
  Quaternion to = Euler({0, 90, 0});
  EXPECT_TRUE(SameRotation(RotateTowards(from, to, 10), Euler({0, 10, 0})));
  EXPECT_TRUE(SameRotation(RotateTowards(from, to, 90), to));
  EXPECT_TRUE(SameRotation(RotateTowards(from, to, 500), to));
  // A negative step stays at the start and does not turn away from the target.
  EXPECT_TRUE(SameRotation(RotateTowards(from, to, -10), from));
  EXPECT_TRUE(SameRotation(RotateTowards(to, to, 1), to));

  Quaternion current = from;
  int steps = 0;
  // The loop ends only when the angle is exactly 0, so the last step must land on the target. The
  // count limit stops it if that never happens.
  while (AngleBetween(current, to) > 0 && steps < 100) {
    current = RotateTowards(current, to, 7);
    ++steps;
  }
  // Twelve steps of 7 make 84 degrees, and the thirteenth covers the remaining 6.
  EXPECT_EQ(steps, 13);
}

}  // namespace
}  // namespace Engine
