/*
 * Checks the closest-point calculation and the shape comparison on plain geometry values, with no
 * scene or runtime behind them. Small builder functions make a box, a turned box, a sphere and a
 * capsule, and a table pairs them with query points and expected answers.
 */
#include "engine/physics/collider_geometry.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace {

ColliderGeometry UnitBox() {
  ColliderGeometry box;
  box.Shape = ColliderShape::Box;
  box.Center = {0, 0, 0};
  box.HalfExtents = {1, 1, 1};
  return box;
}

// The 45 degree turn about y puts vertical edges on the x axis, at the square root of 2, or about
// 1.414.
ColliderGeometry TurnedBox() {
  ColliderGeometry box = UnitBox();
  box.Rotation = Euler({0, 45, 0});
  return box;
}

ColliderGeometry Ball() {
  ColliderGeometry ball;
  ball.Shape = ColliderShape::Sphere;
  ball.Center = {0, 0, 10};
  ball.Radius = 2;
  return ball;
}

ColliderGeometry LyingCapsule() {
  ColliderGeometry capsule;
  capsule.Shape = ColliderShape::Capsule;
  // The straight part then runs from x = -2 to 2, and the caps of radius 0.5 take the tips to x =
  // -2.5 and 2.5.
  capsule.Rotation = AngleAxis(-90, {0, 0, 1});  // its y axis along +x
  capsule.Radius = 0.5f;
  capsule.HalfLength = 2;
  return capsule;
}

struct ClosestCase {
  const char* Name;
  // A builder function rather than a finished geometry, so the shape is made while the test runs.
  ColliderGeometry (*Shape)();
  Vector3 Point;
  Vector3 Expected;
};

class ClosestPoints : public ::testing::TestWithParam<ClosestCase> {};

TEST_P(ClosestPoints, LieOnTheSurfaceOrAreThePointItselfInside) {
  const Vector3 closest = ClosestPoint(GetParam().Shape(), GetParam().Point);
  EXPECT_NEAR(closest.x, GetParam().Expected.x, 1e-5f);
  EXPECT_NEAR(closest.y, GetParam().Expected.y, 1e-5f);
  EXPECT_NEAR(closest.z, GetParam().Expected.z, 1e-5f);
}

// For CapsuleSide the nearest point of the middle line to (1, 3, 0) is (1, 0, 0), and 0.5 outwards
// gives (1, 0.5, 0). CapsuleInside lies past the straight part but only about 0.22 from its end at
// x = -2, so it is inside the cap and comes back unchanged.
INSTANTIATE_TEST_SUITE_P(Shapes, ClosestPoints,
                         ::testing::Values(ClosestCase{"BoxInside", UnitBox, {0.5f, -0.2f, 0.1f}, {0.5f, -0.2f, 0.1f}},
                                           ClosestCase{"BoxFace", UnitBox, {5, 0.5f, 0}, {1, 0.5f, 0}},
                                           ClosestCase{"BoxCorner", UnitBox, {5, 5, -5}, {1, 1, -1}},
                                           ClosestCase{"TurnedBoxCorner", TurnedBox, {5, 0, 0}, {1.4142135f, 0, 0}},
                                           ClosestCase{"BallOutside", Ball, {0, 0, 0}, {0, 0, 8}},
                                           ClosestCase{"BallInside", Ball, {0, 1, 10}, {0, 1, 10}},
                                           ClosestCase{"CapsuleSide", LyingCapsule, {1, 3, 0}, {1, 0.5f, 0}},
                                           ClosestCase{"CapsuleEnd", LyingCapsule, {9, 0, 0}, {2.5f, 0, 0}},
                                           ClosestCase{
                                               "CapsuleInside", LyingCapsule, {-2.2f, 0.1f, 0}, {-2.2f, 0.1f, 0}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ColliderGeometry, SameShapeComparesDimensionsNotPlacement) {
  ColliderGeometry moved = UnitBox();
  moved.Center = {5, 5, 5};
  moved.Rotation = Euler({10, 20, 30});
  EXPECT_TRUE(UnitBox().SameShape(moved));
  // One differing extent is enough to make the shapes unequal.
  moved.HalfExtents.z = 2;
  EXPECT_FALSE(UnitBox().SameShape(moved));
  EXPECT_FALSE(UnitBox().SameShape(Ball()));
}

}  // namespace
