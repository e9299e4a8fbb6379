/*
 * Checks polygon triangulation by properties of the result rather than by a fixed list of
 * triangles, so another way of cutting the same outline passes too. Each outline goes through
 * TriangulatePolygon, and the small geometry helpers then judge the winding, position and summed
 * area of what comes back. Outlines with no area and one that crosses itself are tested apart,
 * because the area comparison means nothing for them.
 */
#include "engine/physics2d/polygon_triangulation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Engine;
using ::testing::IsEmpty;

namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

float Area(const std::vector<Vector2>& outline) {
  // The shoelace sum is negative for clockwise outlines, hence the absolute value: ClockwiseL sums
  // to -6 and gives area 3.
  float twice = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
  return std::abs(twice) / 2;
}

// Keeps its sign, unlike the outline overload: positive means counter-clockwise, zero means
// degenerate.
float Area(const Triangle2D& t) { return Cross(t[1] - t[0], t[2] - t[0]) / 2; }

/// Even-odd test: strictly inside the outline.
bool Inside(const std::vector<Vector2>& outline, Vector2 p) {
  bool inside = false;
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const Vector2 a = outline[i], b = outline[j];
    // The first comparison also guarantees a.y != b.y, so the division is never by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

struct OutlineCase {
  const char* Name;
  std::vector<Vector2> Outline;
};

class CoverOutline : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(CoverOutline, TrianglesAreCounterClockwiseInsideAndAddUpToTheArea) {
  const std::vector<Vector2>& outline = GetParam().Outline;
  const std::vector<Triangle2D> triangles = TriangulatePolygon(outline);
  float total = 0;
  for (const Triangle2D& triangle : triangles) {
    EXPECT_GT(Area(triangle), 0);
    EXPECT_TRUE(Inside(outline, (triangle[0] + triangle[1] + triangle[2]) / 3.0f));
    total += Area(triangle);
  }
  // Overlaps would make the sum too large and gaps too small.
  EXPECT_NEAR(total, Area(outline), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, CoverOutline,
    ::testing::Values(
        OutlineCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        OutlineCase{"RepeatedAndCollinearCorners", {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}},
        OutlineCase{"ClockwiseL", {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}},
        OutlineCase{
            "Star",
            {{0, 3}, {1, 1}, {3, 1}, {1.5f, -0.5f}, {2, -3}, {0, -1.5f}, {-2, -3}, {-1.5f, -0.5f}, {-3, 1}, {-1, 1}}},
        OutlineCase{"Comb",
                    {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PolygonTriangulationTest, OutlinesWithoutAreaGiveNothing) {
  EXPECT_THAT(TriangulatePolygon(std::vector<Vector2>{}), IsEmpty());
  EXPECT_THAT(TriangulatePolygon(std::vector<Vector2>{{0, 0}, {1, 1}}), IsEmpty());
  EXPECT_THAT(TriangulatePolygon(std::vector<Vector2>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}), IsEmpty());
  EXPECT_THAT(TriangulatePolygon(std::vector<Vector2>{{0, 0}, {1, 0}, {0, 0}, {1, 0}}), IsEmpty());
}

TEST(PolygonTriangulationTest, SelfCrossingOutlineStillEnds) {
  // The two lobes wind opposite ways and cancel to a signed area of 0, so only winding and
  // termination are checked.
  const std::vector<Vector2> bowTie{{0, 0}, {2, 2}, {2, 0}, {0, 2}};
  for (const Triangle2D& triangle : TriangulatePolygon(bowTie)) EXPECT_GT(Area(triangle), 0);
}

}  // namespace
