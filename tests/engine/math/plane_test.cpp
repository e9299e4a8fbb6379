/*
 * Covers planes stored as a unit normal and a distance, where dot(normal, point) + distance is the
 * signed distance of a point. The tests build planes from a normal and a point, a normal and a
 * distance, or three points, and then use them for side tests, ray casts and projection.
 */
#include "engine/math/plane.h"

#include <gtest/gtest.h>

#include "engine/math/vector_math.h"

namespace Engine {
namespace {

TEST(PlaneTest, NormalAndPointGiveTheSignedDistance) {
  Plane floor(Vector3(0, 2, 0), Vector3(7, 3, -1));
  EXPECT_EQ(floor.Normal, Vector3Up());
  // The normal is scaled to (0, 1, 0) and the distance is minus its dot product with the point:
  // -3. The point's x and z play no part.
  EXPECT_FLOAT_EQ(floor.Distance, -3);
  EXPECT_FLOAT_EQ(floor.GetDistanceToPoint(Vector3(5, 5, 5)), 2);
  EXPECT_FLOAT_EQ(floor.GetDistanceToPoint(Vector3(0, 1, 0)), -2);
  EXPECT_TRUE(floor.GetSide(Vector3(0, 4, 0)));
  EXPECT_FALSE(floor.GetSide(Vector3(0, 2, 0)));
  // A point exactly on the plane is not on the positive side.
  EXPECT_FALSE(floor.GetSide(Vector3(0, 3, 0)));

  Plane tilted(Vector3(3, 0, 4), 10.0f);
  // The normal (3, 0, 4) is divided by its length 5, but the distance 10 is kept as given.
  EXPECT_EQ(tilted.Normal, Vector3(0.6f, 0, 0.8f));
  EXPECT_FLOAT_EQ(tilted.GetDistanceToPoint(Vector3Zero()), 10);
}

TEST(PlaneTest, ThreePointsFaceTheSideSeeingThemClockwise) {
  // On the floor: forward, then right, seen from above, is clockwise.
  Plane floor(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));
  EXPECT_EQ(floor.Normal, Vector3Up());
  EXPECT_FLOAT_EQ(floor.Distance, -1);
  Plane flipped(Vector3(0, 1, 0), Vector3(1, 1, 0), Vector3(0, 1, 1));
  EXPECT_EQ(flipped.Normal, Vector3Down());
  Plane collinear(Vector3(0, 0, 0), Vector3(1, 1, 1), Vector3(2, 2, 2));
  // Points on one line span no plane. The normal stays zero instead of becoming NaN, and a ray
  // cast then reports no hit.
  EXPECT_EQ(collinear.Normal, Vector3Zero());
  float enter = -1;
  EXPECT_FALSE(collinear.Raycast(Vector3(0, 5, 0), Vector3Down(), enter));
}

TEST(PlaneTest, RaycastReportsTheDistanceAlongTheRay) {
  Plane floor(Vector3Up(), Vector3Zero());
  struct Case {
    Vector3 Origin, Direction;
    bool Hit;
    float Enter;
  };
  // Enter is measured in units of length, not in multiples of the direction. The slanted ray drops
  // 0.6 per unit travelled, so from height 3 it needs 5.
  const Case cases[] = {
      {{0, 5, 0}, {0, -1, 0}, true, 5},  {{0, 5, 0}, {0, -10, 0}, true, 5},  // direction length does not matter
      {{0, 3, 0}, {4, -3, 0}, true, 5},                                      // slanted
      {{0, 5, 0}, {0, 1, 0}, false, -5},                                     // plane behind the ray
      {{0, 5, 0}, {1, 0, 0}, false, 0},                                      // parallel
      {{2, 0, 2}, {0, 1, 0}, true, 0},                                       // starting on the plane
      {{0, 5, 0}, {0, 0, 0}, false, 0},                                      // no direction
  };
  for (const Case& c : cases) {
    // The starting value shows that misses write the output too: -5 for a plane behind the ray, 0
    // for a parallel one.
    float enter = 123;
    EXPECT_EQ(floor.Raycast(c.Origin, c.Direction, enter), c.Hit);
    EXPECT_FLOAT_EQ(enter, c.Enter);
  }
}

TEST(PlaneTest, ClosestPointIsTheProjection) {
  Plane wall(Vector3(1, 1, 0), Vector3(1, 0, 0));
  Vector3 point(3, 2, 5);
  // The point is 4 / sqrt 2 in front of the wall, and moving back along the normal by that much
  // gives (1, 0, 5).
  Vector3 closest = wall.ClosestPointOnPlane(point);
  EXPECT_NEAR(wall.GetDistanceToPoint(closest), 0, 1e-5f);
  // This holds because the point is on the positive side; behind the wall the signed distance
  // would be negative.
  EXPECT_NEAR(Distance(closest, point), wall.GetDistanceToPoint(point), 1e-5f);
  EXPECT_NEAR(Angle(point - closest, wall.Normal), 0, 1e-2f);
}

}  // namespace
}  // namespace Engine
