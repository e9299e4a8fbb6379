/*
 * Extracts the six frustum planes from a matrix and tests boxes against them. The identity matrix
 * serves as the projection because its frustum is then the cube from -1 to 1 on each axis, so the
 * expected planes and box results can be worked out by hand.
 */
#include "engine/math/geometry_utility.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/math/matrix.h"

using namespace Engine;

namespace {

TEST(GeometryUtilityTest, IdentityClipSpaceGivesTheUnitCubeFacingInwards) {
  const std::array<Plane, 6> planes = GeometryUtility::CalculateFrustumPlanes(Matrix4Identity());
  const std::array<Vector3, 6> inward{Vector3(1, 0, 0),  Vector3(-1, 0, 0), Vector3(0, 1, 0),
                                      Vector3(0, -1, 0), Vector3(0, 0, 1),  Vector3(0, 0, -1)};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(planes[i].Normal, inward[i]) << i;
    // Normals point inwards, so the origin lies 1 in front of each face.
    EXPECT_FLOAT_EQ(planes[i].Distance, 1) << i;
  }
}

TEST(GeometryUtilityTest, BoxIsOutsideOnlyWhenWhollyBehindAPlane) {
  const std::array<Plane, 6> cube = GeometryUtility::CalculateFrustumPlanes(Matrix4Identity());
  struct Case {
    Vector3 Center;
    Vector3 Size;
    bool Visible;
  };
  // A box of size 1 centred at x = 1.5 spans 1 to 2 and still touches the face at x = 1; centred
  // at 1.6 it starts at 1.1 and is out.
  const Case cases[] = {
      {{0, 0, 0}, {0.5f, 0.5f, 0.5f}, true},  // inside
      {{1.2f, 0, 0}, {1, 1, 1}, true},        // crossing a face
      {{1.5f, 0, 0}, {1, 1, 1}, true},        // touching it
      {{1.6f, 0, 0}, {1, 1, 1}, false},       // just beyond
      {{0, 0, 0}, {10, 10, 10}, true},        // around everything
      {{0, -3, 3}, {1, 1, 1}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GeometryUtility::TestPlanesAABB(cube, Bounds::FromCenterSize(c.Center, c.Size)), c.Visible)
        << c.Center.x << ", " << c.Center.y << ", " << c.Center.z;
  }
  // With {} as the planes, nothing rejects the box, so it counts as visible.
  EXPECT_TRUE(GeometryUtility::TestPlanesAABB({}, Bounds{}));
}

}  // namespace
