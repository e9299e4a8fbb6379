/*
 * Checks the vertices and indices built for lines and particle billboards purely on the CPU,
 * without a window or GL context. A line component or particle goes in together with an eye
 * position or camera axes, and the tests inspect the resulting arrays. The runtime fixture is
 * there because line components have to live on scene objects.
 */
#include "engine/render/gl/gl_strip_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/runtime_fixture.h"

using namespace Engine;

namespace {

class GlStripGeometryTest : public TestSupport::RuntimeFixture {
 public:
  LineRenderer& MakeLine(std::initializer_list<Vector3> points) {
    auto& line = TestScene().CreateObject("Line").AddComponent<LineRenderer>();
    // Copies the braced points into a vector, which gives SetPositions a contiguous container to
    // read from.
    const std::vector<Vector3> positions(points);
    line.SetPositions(positions);
    return line;
  }
};

TEST_F(GlStripGeometryTest, LineNeedsTwoPoints) {
  GlStripGeometry geometry;
  // Neither no points nor a single point makes a segment. Both calls go into the same geometry, so
  // emptiness afterwards covers both.
  geometry.AddLine(MakeLine({}), {0, 0, -10});
  geometry.AddLine(MakeLine({{1, 2, 3}}), {0, 0, -10});
  EXPECT_TRUE(geometry.Empty());
}

TEST_F(GlStripGeometryTest, LineFacesTheEyeAndTapersFromStartToEndWidth) {
  LineRenderer& line = MakeLine({{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}});
  line.SetStartWidth(1);
  line.SetEndWidth(0.2f);
  line.SetStartColor(Color::Red());
  line.SetEndColor(Color::Blue());
  GlStripGeometry geometry;
  geometry.AddLine(line, {0, 0, -10});
  // One quad per segment: its start edge's two ends, then its end edge's two ends reversed.
  ASSERT_EQ(geometry.Vertices.size(), 8u);
  EXPECT_EQ(geometry.Indices.size(), 12u);
  // Finds the two vertices across the strip at a point. Point 0 gives vertices 0 and 3, point 1
  // gives 4 and 7 from the start of the second segment, and point 2 gives 5 and 6 from its end.
  // The minimum keeps the last point from selecting a third segment.
  const auto edge = [&geometry](std::size_t point) {
    const std::size_t segment = std::min<std::size_t>(point, 1), side = point - segment;
    return std::pair{geometry.Vertices[4 * segment + side], geometry.Vertices[4 * segment + 3 - side]};
  };
  // Seen from -z the strip spreads along y, across the line and the view direction.
  const float expectedWidths[] = {1, 0.6f, 0.2f};
  // The middle point is halfway along, so its width is (1 + 0.2) / 2 = 0.6 and its colour an equal
  // mix of the ends.
  const Color expectedColors[] = {Color::Red(), {0.5f, 0, 0.5f, 1}, Color::Blue()};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto [left, right] = edge(i);
    const Vector3 across = right.Position - left.Position;
    // The absolute value leaves open which side counts as left. With x and z near zero, the y
    // difference is the full width.
    EXPECT_NEAR(std::abs(across.y), expectedWidths[i], 1e-5f) << "point " << i;
    EXPECT_NEAR(across.x, 0, 1e-5f);
    EXPECT_NEAR(across.z, 0, 1e-5f);
    EXPECT_TRUE(NearlyEqual(left.Tint, expectedColors[i])) << "point " << i;
  }
}

TEST_F(GlStripGeometryTest, LocalSpaceLinesFollowTheirObject) {
  LineRenderer& line = MakeLine({{0, 0, 0}, {1, 0, 0}});
  line.SetUseWorldSpace(false);
  line.GetTransform().SetPosition({5, 0, 0});
  GlStripGeometry geometry;
  geometry.AddLine(line, {0, 0, -10});
  // The local points 0 and 1 move to x = 5 and 6, and the strip widens in y alone, so no vertex
  // may lie left of 5 apart from rounding.
  for (const GlVertex& vertex : geometry.Vertices) EXPECT_GE(vertex.Position.x, 5 - 1e-5f);
}

TEST_F(GlStripGeometryTest, LinePointingAtTheEyeStaysFinite) {
  GlStripGeometry geometry;
  // The line runs along the view direction, so the cross product of the two is zero and gives no
  // sideways direction. Normalising it without a special case would produce NaN positions.
  geometry.AddLine(MakeLine({{0, 0, 0}, {0, 0, 5}}), {0, 0, -10});
  for (const GlVertex& vertex : geometry.Vertices) {
    EXPECT_TRUE(std::isfinite(vertex.Position.x) && std::isfinite(vertex.Position.y) &&
                std::isfinite(vertex.Position.z));
  }
}

TEST_F(GlStripGeometryTest, BillboardsAreSquaresOfTheParticleSizeInTheCameraPlane) {
  Particle particle;
  particle.Position = {1, 2, 3};
  particle.Size = 0.5f;
  particle.Color = {1, 0.5f, 1, 1};
  GlStripGeometry geometry;
  // The axes are the camera's right and up, here plain x and y, so the square keeps z = 3. The
  // last argument is a tint multiplied into the particle's own colour.
  geometry.AddBillboards(std::span(&particle, 1), {1, 0, 0}, {0, 1, 0}, {0.5f, 1, 1, 0.5f});
  ASSERT_EQ(geometry.Vertices.size(), 4u);
  Vector3 min(1e9f), max(-1e9f);
  for (const GlVertex& vertex : geometry.Vertices) {
    min = glm::min(min, vertex.Position);
    max = glm::max(max, vertex.Position);
    // Channel by channel, (1, 0.5, 1, 1) times (0.5, 1, 1, 0.5) gives (0.5, 0.5, 1, 0.5).
    EXPECT_EQ(vertex.Tint, (Color{0.5f, 0.5f, 1, 0.5f}));
  }
  // Size 0.5 reaches 0.25 to each side of the centre (1, 2). Exact comparison works because these
  // values are exact binary fractions.
  EXPECT_EQ(min, Vector3(0.75f, 1.75f, 3));
  EXPECT_EQ(max, Vector3(1.25f, 2.25f, 3));
}

}  // namespace
