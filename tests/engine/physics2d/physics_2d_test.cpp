/*
 * Puts the static 2D overlap queries to small scenes and compares the returned colliders,
 * including their order. Results come in the order the colliders were created, limited to the
 * layers in the mask, and reflect moves and changes made since the last frame. Touching counts as
 * overlapping, shapes without size act as points, and values that are not finite match nothing
 * instead of spoiling the other results.
 */
#include "engine/physics2d/physics_2d.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/polygon_collider_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/runtime_fixture.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Physics2DTest : public TestSupport::RuntimeFixture {
 public:
  // Creates an object at the position and on the layer given, and returns the new component. Both
  // are set before the component is added, so a collider starts out where the test wants it.
  template <class T>
  T& Place(const char* name, Vector2 position, int layer = 0) {
    SceneObject& object = TestScene().CreateObject(name);
    object.GetTransform().SetPosition({position, 0});
    object.SetLayer(layer);
    return object.AddComponent<T>();
  }
  CircleCollider2D& Dot(const char* name, Vector2 position, int layer = 0) {
    CircleCollider2D& dot = Place<CircleCollider2D>(name, position, layer);
    // Small enough to stand for a point, yet it still has a size: distances in the tests leave
    // more than 0.05 of room where a dot must be missed.
    dot.SetRadius(0.05f);
    return dot;
  }
};

TEST_F(Physics2DTest, CircleOverlapKeepsOnlyTheMaskedLayersInCreationOrder) {
  CircleCollider2D& near = Dot("Near", {0.5f, 0});
  CircleCollider2D& masked = Dot("Masked", {0, 0.5f}, 8);
  Dot("Far", {3, 0});
  BoxCollider2D& touching = Place<BoxCollider2D>("Touching", {1.5f, 0});  // its left edge at x = 1

  // The box meets the circle of radius 1 in the single point (1, 0), which is enough to be listed.
  EXPECT_THAT(Physics2D::OverlapCircleAll({0, 0}, 1, LayerMask::FromLayers({0})), ElementsAre(&near, &touching));
  EXPECT_THAT(Physics2D::OverlapCircleAll({0, 0}, 1, LayerMask::Everything()), ElementsAre(&near, &masked, &touching));
  // A default-made mask holds no layers and therefore finds nothing, unlike a call that leaves the
  // mask out.
  EXPECT_THAT(Physics2D::OverlapCircleAll({0, 0}, 1, LayerMask{}), IsEmpty());
}

TEST_F(Physics2DTest, TurnedBoxFindsOnlyWhatItsTurnedShapeCovers) {
  // A 2 x 2 box turned by 45 degrees is the diamond |x| + |y| <= sqrt(2).
  CircleCollider2D& corner = Dot("Corner", {0.9f, 0.9f});  // inside the upright box only
  CircleCollider2D& tip = Dot("Tip", {1.3f, 0});           // inside the turned box only

  EXPECT_THAT(Physics2D::OverlapBoxAll({0, 0}, {2, 2}, 0, LayerMask::Everything()), ElementsAre(&corner));
  // The corner dot has |x| + |y| = 1.8, beyond the 1.41 of the diamond, while the tip dot at 1.3
  // lies within it. The angle is given in degrees.
  EXPECT_THAT(Physics2D::OverlapBoxAll({0, 0}, {2, 2}, 45, LayerMask::Everything()), ElementsAre(&tip));
  EXPECT_THAT(Physics2D::OverlapBoxAll({0, 0}, {2, 2}, 45, LayerMask::FromLayers({3})), IsEmpty());
}

TEST_F(Physics2DTest, ObjectWithTwoCollidersIsListedOncePerCollider) {
  BoxCollider2D& box = Place<BoxCollider2D>("Target", {0, 0});
  CircleCollider2D& circle = box.GetSceneObject().AddComponent<CircleCollider2D>();
  PolygonCollider2D& concave = Place<PolygonCollider2D>("Concave", {0.4f, 0});
  const Vector2 corners[] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};  // several triangles, one collider
  concave.SetPoints(corners);

  // Each collider appears once: the two on the same object are not merged, and the L is not
  // repeated for the parts it is made of.
  EXPECT_THAT(Physics2D::OverlapCircleAll({0.5f, 0.5f}, 1, LayerMask::Everything()),
              ElementsAre(&box, &circle, &concave));
}

TEST_F(Physics2DTest, QueriesSeeTransformsMovedSinceTheLastFrame) {
  CircleCollider2D& mover = Dot("Mover", {10, 10});
  Frames(1, 0.02f);
  ASSERT_THAT(Physics2D::OverlapCircleAll({0, 0}, 1, LayerMask::Everything()), IsEmpty());

  mover.GetTransform().SetPosition({0.5f, 0, 0});
  // No frame runs between the move and the query, so the query itself has to pick up the new
  // position. The same holds for the layer and the radius changed below.
  EXPECT_THAT(Physics2D::OverlapCircleAll({0, 0}, 1, LayerMask::Everything()), ElementsAre(&mover));
  mover.GetSceneObject().SetLayer(5);
  EXPECT_THAT(Physics2D::OverlapCircleAll({0, 0}, 1, LayerMask::FromLayers({0})), IsEmpty());
  mover.SetRadius(0.01f);
  mover.GetTransform().SetPosition({0.995f, 0, 0});
  // With the new radius of 0.01 the dot begins at x = 0.985 and is missed by 0.005. With the old
  // 0.05 it would begin at 0.945 and be found.
  EXPECT_THAT(Physics2D::OverlapCircleAll({0, 0}, 0.98f, LayerMask::Everything()), IsEmpty());
}

TEST_F(Physics2DTest, CollidersOutsideTheWorldAreSkipped) {
  CircleCollider2D& disabled = Dot("Disabled", {0, 0});
  CircleCollider2D& inactive = Dot("Inactive", {0, 0});
  CircleCollider2D& destroyed = Dot("Destroyed", {0, 0});
  CircleCollider2D& kept = Dot("Kept", {0, 0});
  disabled.SetEnabled(false);
  inactive.GetSceneObject().SetActive(false);
  Object::Destroy(&destroyed.GetSceneObject());
  Frames(1);

  EXPECT_THAT(Physics2D::OverlapCircleAll({0, 0}, 1, LayerMask::Everything()), ElementsAre(&kept));
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::Everything()), &kept);
  EXPECT_FALSE(disabled.OverlapPoint({0, 0}));

  disabled.SetEnabled(true);
  // The re-enabled collider comes first again, so the order follows creation and not the time of
  // joining. The point query below returns the first collider in that same order.
  EXPECT_THAT(Physics2D::OverlapCircleAll({0, 0}, 1, LayerMask::Everything()), ElementsAre(&disabled, &kept));
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::Everything()), &disabled);
}

TEST_F(Physics2DTest, OverlapPointHonoursTheMaskAndMisses) {
  Place<BoxCollider2D>("Wall", {0, 0}, 4);
  EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}, LayerMask::FromLayers({0})), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({0.2f, 0.2f}, LayerMask::FromLayers({4})), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({0.6f, 0.2f}, LayerMask::Everything()), nullptr);
}

TEST_F(Physics2DTest, ShapesWithoutSizeActAsPoints) {
  BoxCollider2D& box = Place<BoxCollider2D>("Box", {0, 0});
  // A box of size zero is just its centre, so the angle of 30 makes no difference: (0.4, 0.4) is
  // inside the unit box and (0.6, 0.4) is not.
  EXPECT_THAT(Physics2D::OverlapBoxAll({0.4f, 0.4f}, {0, 0}, 30, LayerMask::Everything()), ElementsAre(&box));
  EXPECT_THAT(Physics2D::OverlapBoxAll({0.6f, 0.4f}, {0, 0}, 30, LayerMask::Everything()), IsEmpty());
  EXPECT_THAT(Physics2D::OverlapCircleAll({0.4f, -0.4f}, 0, LayerMask::Everything()), ElementsAre(&box));
  // The sign is dropped, so the circle around x = 0.6 reaches back to 0.4, past the box's edge at
  // 0.5. Taken as a point it would miss.
  EXPECT_THAT(Physics2D::OverlapCircleAll({0.6f, 0}, -0.2f, LayerMask::Everything()), ElementsAre(&box));  // |radius|
}

TEST_F(Physics2DTest, DefaultMaskSkipsTheIgnoreRaycastLayer) {
  Dot("Ignored", {0, 0}, 2);
  CircleCollider2D& seen = Dot("Seen", {0, 0});
  // Leaves the mask out on purpose: both dots lie at the same place, and only the default mask
  // keeps the one on layer 2 from the result.
  EXPECT_THAT(Physics2D::OverlapCircleAll({0, 0}, 1), ElementsAre(&seen));
}

TEST_F(Physics2DTest, NonFiniteValuesMeetNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  CircleCollider2D& dot = Dot("Dot", {0, 0});
  CircleCollider2D& overflowing = Place<CircleCollider2D>("Overflowing", {0, 0});
  overflowing.SetRadius(1e30f);
  // 1e30 * 1e10 = 1e40 is above the largest float, about 3.4e38, and becomes infinite, which takes
  // the circle out of the results.
  overflowing.GetTransform().SetLocalScale({1e10f, 1, 1});  // its radius no longer fits a float
  BoxCollider2D& lost = Place<BoxCollider2D>("Lost", {0, 0});
  lost.GetTransform().SetPosition({nan, 0, 0});
  EXPECT_THAT(Physics2D::OverlapCircleAll({0, 0}, 1, LayerMask::Everything()), ElementsAre(&dot));
  overflowing.GetTransform().SetLocalScale({1, 1, 1});
  // The circle is back as soon as its radius is finite again, however large. The box at the NaN
  // position remains missing, so two are found and not three.
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1, LayerMask::Everything()).size(), 2u);

  EXPECT_THAT(Physics2D::OverlapCircleAll({nan, 0}, 1, LayerMask::Everything()), IsEmpty());
  EXPECT_THAT(Physics2D::OverlapBoxAll({0, 0}, {2, 2}, nan, LayerMask::Everything()), IsEmpty());
  EXPECT_EQ(Physics2D::OverlapPoint({0, nan}, LayerMask::Everything()), nullptr);
}

}  // namespace
