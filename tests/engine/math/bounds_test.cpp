/*
 * Checks the box arithmetic of Bounds, which stores a centre and half sizes and works out its
 * corners from them. Faces belong to the box, both for points and for touching boxes.
 */
#include "engine/math/bounds.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(BoundsTest, CornersAndSize) {
  // The corners are mixed per axis and have to be sorted: x runs from 0 to 4, giving centre 2 and
  // extent 2.
  Bounds box = Bounds::FromMinMax(Vector3(4, -1, 2), Vector3(0, 3, 0));
  EXPECT_EQ(box.Center, Vector3(2, 1, 1));
  EXPECT_EQ(box.Extents, Vector3(2, 2, 1));
  EXPECT_EQ(box.Min(), Vector3(0, -1, 0));
  EXPECT_EQ(box.Max(), Vector3(4, 3, 2));
  EXPECT_EQ(box.Size(), Vector3(4, 4, 2));
  // A negative size counts by its magnitude, so -2 becomes an extent of 1.
  EXPECT_EQ(Bounds::FromCenterSize(Vector3(1, 1, 1), Vector3(-2, 4, 6)), (Bounds{{1, 1, 1}, {1, 2, 3}}));
}

TEST(BoundsTest, ContainsIncludesTheFaces) {
  Bounds box{{0, 0, 0}, {1, 2, 3}};
  EXPECT_TRUE(box.Contains(Vector3(0, 0, 0)));
  EXPECT_TRUE(box.Contains(Vector3(1, -2, 3)));
  EXPECT_FALSE(box.Contains(Vector3(1.01f, 0, 0)));
  EXPECT_FALSE(box.Contains(Vector3(0, 0, -3.01f)));
}

TEST(BoundsTest, EncapsulateGrowsJustEnough) {
  Bounds box{{0, 0, 0}, {1, 1, 1}};
  box.Encapsulate(Vector3(3, 0, -2));
  EXPECT_EQ(box.Min(), Vector3(-1, -1, -2));
  EXPECT_EQ(box.Max(), Vector3(3, 1, 1));

  box.Encapsulate(Bounds{{0, 5, 0}, {0.5f, 0.5f, 0.5f}});
  EXPECT_EQ(box.Min(), Vector3(-1, -1, -2));
  EXPECT_EQ(box.Max(), Vector3(3, 5.5f, 1));

  // Recomputing a centre from its corners would round; a box that already fits is left alone.
  Bounds odd{{0.1f, 0.7f, -0.3f}, {0.3f, 0.9f, 0.7f}};
  Bounds copy = odd;
  // Already inside, so the box must stay bit for bit the same.
  odd.Encapsulate(Vector3(0.2f, 0.8f, 0));
  odd.Encapsulate(Bounds{{0.1f, 0.7f, -0.3f}, {0.1f, 0.1f, 0.1f}});
  EXPECT_EQ(odd, copy);
}

TEST(BoundsTest, IntersectsCountsTouchingFaces) {
  Bounds box{{0, 0, 0}, {1, 1, 1}};
  EXPECT_TRUE(box.Intersects(Bounds{{1.5f, 0.5f, 0}, {1, 1, 1}}));
  // The faces meet at x = 1, since 2 - 1 equals 0 + 1.
  EXPECT_TRUE(box.Intersects(Bounds{{2, 0, 0}, {1, 1, 1}}));
  EXPECT_TRUE(box.Intersects(Bounds{{0, 0, 0}, {0.1f, 0.1f, 0.1f}}));
  EXPECT_FALSE(box.Intersects(Bounds{{2.5f, 0, 0}, {1, 1, 1}}));
  // Overlaps on x and y, but z spans -4 to -2 against -1 to 1; one separated axis is enough.
  EXPECT_FALSE(box.Intersects(Bounds{{0, 0, -3}, {5, 5, 1}}));
}

TEST(BoundsTest, ClosestPointAndSquaredDistance) {
  Bounds box{{0, 0, 0}, {1, 1, 1}};
  struct Case {
    Vector3 Point, Closest;
    // Sum of the squared gaps per axis: (2, 2, -2) is 1 outside on each, giving 3.
    float SqrDistance;
  };
  const Case cases[] = {
      {{0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, 0},
      {{3, 0, 0}, {1, 0, 0}, 4},
      {{2, 2, -2}, {1, 1, -1}, 3},
      {{0, -4, 0.5f}, {0, -1, 0.5f}, 9},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(box.ClosestPoint(c.Point), c.Closest);
    EXPECT_FLOAT_EQ(box.SqrDistance(c.Point), c.SqrDistance);
  }
}

}  // namespace
}  // namespace Engine
