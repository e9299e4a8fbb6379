/*
 * Builds matrices from position, rotation and scale and checks them against the same steps done
 * with the vector and quaternion functions. Inverses are checked by multiplying back to the
 * identity, and the degenerate cases, zero scale and w = 0, must give defined results. Positions
 * are compared by distance and matrices entry by entry, each within a small tolerance.
 */
#include "engine/math/matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "engine/math/vector_math.h"

namespace Engine {
namespace {

testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  if (Distance(actual, expected) <= tolerance) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near ("
                                     << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

testing::AssertionResult NearIdentity(const Matrix4& m) {
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      float expected = column == row ? 1.0f : 0.0f;
      // Matrices are indexed by column first, then row, while the failure message names the row
      // first.
      if (std::abs(m[column][row] - expected) > 1e-5f) {
        return testing::AssertionFailure() << "entry (" << row << ", " << column << ") is " << m[column][row];
      }
    }
  }
  return testing::AssertionSuccess();
}

class MatrixTest : public testing::Test {
 protected:
  Vector3 Position{1, -2, 3};
  Quaternion Rotation = Euler({30, 45, 60});
  // The scale is uneven and mirrors z, so an inverse that merely transposed the upper 3x3 part
  // would fail.
  Vector3 ScaleFactors{2, 0.5f, -3};
};

TEST_F(MatrixTest, TrsScalesThenRotatesThenTranslates) {
  Matrix4 m = TRS(Position, Rotation, ScaleFactors);
  for (Vector3 p : {Vector3(0, 0, 0), Vector3(1, 2, 3), Vector3(-4, 0.5f, 2)}) {
    Vector3 expected = Position + Rotate(Rotation, Scale(ScaleFactors, p));
    EXPECT_TRUE(Near(MultiplyPoint(m, p), expected));
    EXPECT_TRUE(Near(MultiplyPointAffine(m, p), expected));
    // Directions take the rotation and scale but not the translation, so Position is left out of
    // the expected value.
    EXPECT_TRUE(Near(MultiplyVector(m, p), Rotate(Rotation, Scale(ScaleFactors, p))));
  }
  EXPECT_EQ(TRS(Vector3Zero(), QuaternionIdentity(), Vector3One()), Matrix4Identity());
}

TEST_F(MatrixTest, InverseTrsUndoesTrs) {
  Matrix4 m = TRS(Position, Rotation, ScaleFactors);
  Matrix4 inverse = InverseTRS(Position, Rotation, ScaleFactors);
  EXPECT_TRUE(NearIdentity(inverse * m));
  EXPECT_TRUE(NearIdentity(Inverse(m) * m));
  EXPECT_TRUE(Near(MultiplyPoint(inverse, MultiplyPoint(m, Vector3(4, 5, 6))), Vector3(4, 5, 6)));
}

TEST_F(MatrixTest, ZeroScaleAndSingularMatricesStayFinite) {
  Matrix4 flat = TRS(Position, Rotation, Vector3(2, 0, 1));
  // The y scale of 0 cannot be divided by. InverseTRS maps that axis to 0 instead, so y = 7 comes
  // back as 0 while x and z are restored.
  Matrix4 inverse = InverseTRS(Position, Rotation, Vector3(2, 0, 1));
  Vector3 back = MultiplyPoint(inverse, MultiplyPoint(flat, Vector3(1, 7, -2)));
  EXPECT_TRUE(Near(back, Vector3(1, 0, -2)));

  // The general inverse has no scale factors to work with and answers a singular matrix with the
  // zero matrix.
  EXPECT_EQ(Inverse(flat), Matrix4(0.0f));
}

TEST(MatrixProjectionTest, MultiplyPointDividesByW) {
  Matrix4 projective(1.0f);
  // Column 2, row 3 adds z to w. For (2, 4, 1), w is 2 and the divided point is (1, 2, 0.5); the
  // affine version ignores w.
  projective[2][3] = 1.0f;  // w = z + 1
  projective[3][3] = 1.0f;
  EXPECT_TRUE(Near(MultiplyPoint(projective, Vector3(2, 4, 1)), Vector3(1, 2, 0.5f)));
  EXPECT_TRUE(Near(MultiplyPointAffine(projective, Vector3(2, 4, 1)), Vector3(2, 4, 1)));

  Matrix4 vanishing(1.0f);
  vanishing[3][3] = 0.0f;  // w = 0 for every point
  Vector3 p = MultiplyPoint(vanishing, Vector3(2, 4, 1));
  // With w = 0 the division is skipped and the undivided point is returned.
  EXPECT_EQ(p, Vector3(2, 4, 1));
}

}  // namespace
}  // namespace Engine
