/*
 * Asks 2D colliders whether they cover given points and so checks how size, offset, rotation,
 * scale and parents combine into the outline in the world. A table of shapes supplies points just
 * inside and just outside, and each point is put both to the collider itself and to the world
 * query, which must agree. Separate tests settle the border cases: edges, outlines without area,
 * default corners and instantiated copies.
 */
#include "engine/physics2d/collider_2d.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/physics2d/polygon_collider_2d.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/runtime_fixture.h"

using namespace Engine;

namespace {

class Collider2DTest : public TestSupport::RuntimeFixture {};

// One shape with points on both sides of its outline. The points are in world space and chosen so
// that leaving out one part of the placement, such as the rotation, makes at least one of them
// fail.
struct PointCase {
  const char* Name;
  /// Builds the collider under test on the given object.
  std::function<Collider2D&(SceneObject&)> Make;
  std::vector<Vector2> Inside;
  std::vector<Vector2> Outside;
};

class PointInCollider : public Collider2DTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(PointInCollider, CoversExactlyItsPlacedOutline) {
  SceneObject& object = TestScene().CreateObject("Shape");
  Collider2D& collider = GetParam().Make(object);
  for (Vector2 point : GetParam().Inside) {
    EXPECT_TRUE(collider.OverlapPoint(point)) << point.x << ", " << point.y;
    // The collider under test is the only one in the scene, so the query over all layers must
    // return exactly this one, or null for a point outside.
    EXPECT_EQ(Physics2D::OverlapPoint(point, LayerMask::Everything()), &collider) << point.x << ", " << point.y;
  }
  for (Vector2 point : GetParam().Outside) {
    EXPECT_FALSE(collider.OverlapPoint(point)) << point.x << ", " << point.y;
    EXPECT_EQ(Physics2D::OverlapPoint(point, LayerMask::Everything()), nullptr) << point.x << ", " << point.y;
  }
}

// Turned by 45 degrees, the 2 x 2 box reaches sqrt(2), about 1.41, along the axes. So (1.3, 0) is
// inside, while (0.9, 0.9), which the upright box would cover, is not.
Collider2D& TurnedBox(SceneObject& object) {
  object.GetTransform().SetRotation(Euler({0, 0, 45}));
  BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
  box.SetSize({2, 2});
  return box;
}

// Scaling doubles the width to 2, so the box spans x from 10 to 12 and y from -0.5 to 0.5. The z
// of 3 has no influence on the 2D shape.
Collider2D& OffsetScaledBox(SceneObject& object) {
  object.GetTransform().SetPosition({10, 0, 3});
  object.GetTransform().SetLocalScale({2, 1, 1});
  BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
  box.SetSize({1, 1});
  box.SetOffset({0.5f, 0});  // scaled with the object: the centre lands at x = 11
  return box;
}

// The radius becomes 1 * 2 = 2 in all directions, so (0, 3.1) is inside despite the y scale of
// 0.5. The point (1.5, 6.5) lies about 2.12 from the centre and is outside, though a bounding
// square would include it.
Collider2D& StretchedCircle(SceneObject& object) {
  object.GetTransform().SetPosition({0, 5, 0});
  object.GetTransform().SetLocalScale({2, 0.5f, 1});  // a circle grows by the larger scale
  CircleCollider2D& circle = object.AddComponent<CircleCollider2D>();
  circle.SetRadius(1);
  return circle;
}

Collider2D& TurnedOffsetCircle(SceneObject& object) {
  object.GetTransform().SetRotation(Euler({0, 0, 90}));
  CircleCollider2D& circle = object.AddComponent<CircleCollider2D>();
  circle.SetRadius(0.5f);
  circle.SetOffset({2, 0});  // turned with the object: the centre lands at (0, 2)
  return circle;
}

// The point (1.5, 1.5) lies in the notch of the L and would be covered if the corners were treated
// as a convex hull. The corner (2, 0) itself counts as inside.
Collider2D& ConcavePolygon(SceneObject& object) {
  PolygonCollider2D& polygon = object.AddComponent<PolygonCollider2D>();
  const Vector2 corners[] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};  // an L
  polygon.SetPoints(corners);
  return polygon;
}

// The negative scale reverses the winding of the corners, and the shape must stay solid all the
// same. The point (2.5, 0.5) would be inside without the mirroring and is therefore listed as
// outside.
Collider2D& MirroredPolygonUnderScaledParent(SceneObject& object) {
  object.GetTransform().SetLocalScale({-2, 2, 1});
  SceneObject& child = object.CreateChild("Child");
  child.GetTransform().SetLocalPosition({1, 0, 0});  // world x = -2
  PolygonCollider2D& triangle = child.AddComponent<PolygonCollider2D>();
  const Vector2 corners[] = {{0, 0}, {1, 0}, {0, 1}};  // mirrored and doubled: (-2,0), (-4,0), (-2,2)
  triangle.SetPoints(corners);
  return triangle;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PointInCollider,
    ::testing::Values(
        PointCase{"TurnedBox", TurnedBox, {{1.3f, 0}, {0, -1.3f}, {0, 0}}, {{0.9f, 0.9f}, {-0.9f, 0.9f}}},
        PointCase{"OffsetScaledBox", OffsetScaledBox, {{10.1f, 0.4f}, {11.9f, -0.4f}}, {{9.9f, 0}, {11, 0.6f}}},
        PointCase{"StretchedCircle", StretchedCircle, {{1.9f, 5}, {0, 3.1f}}, {{0, 7.1f}, {1.5f, 6.5f}}},
        PointCase{"TurnedOffsetCircle", TurnedOffsetCircle, {{0, 2.4f}, {0.4f, 2}}, {{2, 0}, {0, 0}}},
        PointCase{"ConcavePolygon", ConcavePolygon, {{0.5f, 1.5f}, {1.5f, 0.5f}, {2, 0}}, {{1.5f, 1.5f}, {-0.1f, 1}}},
        PointCase{"MirroredPolygonUnderScaledParent",
                  MirroredPolygonUnderScaledParent,
                  {{-2.5f, 0.5f}, {-3.9f, 0.05f}},
                  {{-1.9f, 0.5f}, {-3, 1.5f}, {2.5f, 0.5f}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Collider2DTest, EdgesCountAsInside) {
  BoxCollider2D& box = TestScene().CreateObject("Box").AddComponent<BoxCollider2D>();
  EXPECT_TRUE(box.OverlapPoint({0.5f, 0.5f}));
  // The corner itself is covered, but 0.0001 beyond it is not, so an inclusive edge must not turn
  // into a generous tolerance.
  EXPECT_FALSE(box.OverlapPoint({0.5f, 0.5001f}));
}

TEST_F(Collider2DTest, OutlineWithoutAreaCoversNothing) {
  PolygonCollider2D& polygon = TestScene().CreateObject("Line").AddComponent<PolygonCollider2D>();
  const Vector2 collinear[] = {{0, 0}, {1, 0}, {2, 0}};
  polygon.SetPoints(collinear);
  EXPECT_FALSE(polygon.OverlapPoint({1, 0}));

  BoxCollider2D& flat = TestScene().CreateObject("Flat").AddComponent<BoxCollider2D>();
  flat.GetTransform().SetLocalScale({1, 0, 1});
  EXPECT_FALSE(flat.OverlapPoint({0, 0}));
  // Giving the scale back has to restore the shape: a collider that was flat for a while is not
  // lost for good.
  flat.GetTransform().SetLocalScale({1, 1, 1});
  EXPECT_TRUE(flat.OverlapPoint({0, 0}));
}

TEST_F(Collider2DTest, DefaultPolygonIsTheUnitSquare) {
  PolygonCollider2D& polygon = TestScene().CreateObject("Polygon").AddComponent<PolygonCollider2D>();
  EXPECT_EQ(polygon.Points().size(), 4u);
  EXPECT_TRUE(polygon.OverlapPoint({0.45f, -0.45f}));
  EXPECT_FALSE(polygon.OverlapPoint({0.55f, 0}));
}

TEST_F(Collider2DTest, InstantiatedCopyKeepsItsSettingsAndJoinsTheWorldOnItsOwn) {
  SceneObject& source = TestScene().CreateObject("Source");
  CircleCollider2D& original = source.AddComponent<CircleCollider2D>();
  original.SetRadius(2);
  original.SetIsTrigger(true);
  original.SetOffset({1, 0});

  SceneObject& copy = Instantiate(source);
  // The copy's centre lands at x = 20 + 1 = 21 and its radius of 2 reaches to 23, so 22.9 is only
  // covered if both offset and radius were copied. For the original the same sum gives 3, hence
  // 2.9.
  copy.GetTransform().SetPosition({20, 0, 0});
  auto* copied = copy.GetComponent<CircleCollider2D>();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->IsTrigger());
  EXPECT_TRUE(copied->OverlapPoint({22.9f, 0}));
  EXPECT_TRUE(original.OverlapPoint({2.9f, 0}));
  // Disabling the source must leave the copy in the world, since each of the two has its own
  // membership.
  original.SetEnabled(false);
  EXPECT_TRUE(copied->OverlapPoint({22.9f, 0}));
}

}  // namespace
