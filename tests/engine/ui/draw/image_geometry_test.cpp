/*
 * Checks the meshes built for UI images: simple quads, bars, radial fills and sprites that keep
 * their aspect. Quads are checked corner by corner, with vertex 0 at the minimum corner and vertex
 * 2 at the maximum. Radial shapes are checked by their area and centre instead, so those tests do
 * not depend on how the shape is cut into triangles.
 */
#include "engine/ui/draw/image_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/image.h"

namespace {

using Engine::FillMethod;
using Engine::Image;
using Engine::ImageGeometry;
using Engine::LocalMesh;
using Engine::Rect;
using Engine::Vector2;

// Adds up half the cross product of two edges for each triangle. The absolute value makes the
// winding order irrelevant, but overlapping triangles count twice. A mesh without triangles gives
// 0.
float Area(const LocalMesh& mesh) {
  float area = 0;
  for (std::size_t i = 0; i + 2 < mesh.Triangles.size(); i += 3) {
    const Vector2 a = mesh.Vertices[mesh.Triangles[i]].Position;
    const Vector2 b = mesh.Vertices[mesh.Triangles[i + 1]].Position;
    const Vector2 c = mesh.Vertices[mesh.Triangles[i + 2]].Position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

/// The area-weighted centre of the mesh.
Vector2 Centroid(const LocalMesh& mesh) {
  Vector2 sum{0, 0};
  float total = 0;
  for (std::size_t i = 0; i + 2 < mesh.Triangles.size(); i += 3) {
    const Vector2 a = mesh.Vertices[mesh.Triangles[i]].Position;
    const Vector2 b = mesh.Vertices[mesh.Triangles[i + 1]].Position;
    const Vector2 c = mesh.Vertices[mesh.Triangles[i + 2]].Position;
    const float area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    sum += (a + b + c) / 3.0f * area;
    total += area;
  }
  // The mesh must have some area, since an empty one would divide by zero here.
  return sum / total;
}

// Makes a filled image with the given settings. What the origin number means depends on the
// method: an edge for bars, a starting side for radial fills.
Image Filled(FillMethod method, float amount, int origin, bool clockwise = true) {
  Image image;
  image.SetType(Engine::ImageType::Filled);
  image.SetFillMethod(method);
  image.SetFillAmount(amount);
  image.SetFillOrigin(origin);
  image.SetFillClockwise(clockwise);
  return image;
}

// Runs from (-50, -20) to (50, 20) with an area of 4000. Its sides differ, so mixing up width and
// height shows.
const Rect Box{-50, -20, 100, 40};
const Rect FullUv{0, 0, 1, 1};

TEST(ImageGeometryTest, SimpleImagesCoverTheRectangleWithTheWholeUvRange) {
  const LocalMesh mesh = ImageGeometry::Build(Image(), Box, {0.25f, 0.5f, 0.5f, 0.25f}, std::nullopt);
  ASSERT_EQ(mesh.Vertices.size(), 4u);
  EXPECT_EQ(mesh.Vertices[0].Position, Box.Min());
  EXPECT_EQ(mesh.Vertices[0].Uv, Vector2(0.25f, 0.5f));
  EXPECT_EQ(mesh.Vertices[2].Position, Box.Max());
  // The UV rectangle starts at (0.25, 0.5) and is 0.5 by 0.25 in size, so it ends at (0.75, 0.75).
  EXPECT_EQ(mesh.Vertices[2].Uv, Vector2(0.75f, 0.75f));
  EXPECT_FLOAT_EQ(Area(mesh), Box.width * Box.height);
}

TEST(ImageGeometryTest, BarsGrowFromTheirOriginEdgeAndCutTheUvWithThem) {
  const struct {
    // Each case expects a quarter of the box: 25 of its 100 width or 10 of its 40 height. Origin 0
    // starts at the minimum edge and origin 1 ends at the maximum edge.
    FillMethod Method;
    int Origin;
    Rect Shown;
  } cases[] = {{FillMethod::Horizontal, 0, {-50, -20, 25, 40}},
               {FillMethod::Horizontal, 1, {25, -20, 25, 40}},
               {FillMethod::Vertical, 0, {-50, -20, 100, 10}},
               {FillMethod::Vertical, 1, {-50, 10, 100, 10}}};
  for (const auto& c : cases) {
    const LocalMesh mesh = ImageGeometry::Build(Filled(c.Method, 0.25f, c.Origin), Box, FullUv, std::nullopt);
    ASSERT_EQ(mesh.Vertices.size(), 4u);
    EXPECT_EQ(mesh.Vertices[0].Position, c.Shown.Min()) << c.Origin;
    EXPECT_EQ(mesh.Vertices[2].Position, c.Shown.Max()) << c.Origin;
    // The UV must be cut in the same proportion as the shape: a bar starting at x = 25 begins at
    // (25 + 50) / 100 = 0.75.
    const Vector2 uvMin = (c.Shown.Min() - Box.Min()) / Box.Size();
    EXPECT_NEAR(mesh.Vertices[0].Uv.x, uvMin.x, 1e-6f);
    EXPECT_NEAR(mesh.Vertices[0].Uv.y, uvMin.y, 1e-6f);
  }
}

TEST(ImageGeometryTest, RadialFillCoversItsShareStartingAtTheOriginInTheTurningDirection) {
  // From an axis, each eighth of a turn sweeps an eighth of a square, each quarter a quarter of any rectangle.
  const Rect square{-10, -10, 20, 20};
  // The amounts are whole eighths because the share of area equals the share of the turn only
  // there. For example, 0.125 of the 400 square is 50.
  for (float amount : {0.125f, 0.375f, 0.5f, 0.625f, 0.875f, 1.0f}) {
    EXPECT_NEAR(Area(ImageGeometry::Build(Filled(FillMethod::Radial360, amount, 0), square, FullUv, std::nullopt)),
                400 * amount, 0.01f)
        << amount;
  }
  for (int origin = 0; origin < 4; ++origin) {
    // Quarters only, as the box is not square and its eighths differ in area. Even origins turn
    // clockwise and odd ones the other way.
    for (float amount : {0.25f, 0.5f, 0.75f}) {
      EXPECT_NEAR(Area(ImageGeometry::Build(Filled(FillMethod::Radial360, amount, origin, origin % 2 == 0), Box, FullUv,
                                            std::nullopt)),
                  Box.width * Box.height * amount, 0.01f)
          << origin << " " << amount;
    }
  }
  // A quarter from each origin: clockwise from the bottom is the lower-left quadrant.
  const struct {
    // Origins 0 to 3 are the bottom, right, top and left sides, and Quadrant holds the signs of x
    // and y where the quarter must lie.
    int Origin;
    bool Clockwise;
    Vector2 Quadrant;
  } cases[] = {{0, true, {-1, -1}}, {0, false, {1, -1}}, {1, true, {1, -1}},
               {2, true, {1, 1}},   {3, true, {-1, 1}},  {3, false, {-1, -1}}};
  for (const auto& c : cases) {
    const LocalMesh mesh =
        ImageGeometry::Build(Filled(FillMethod::Radial360, 0.25f, c.Origin, c.Clockwise), square, FullUv, std::nullopt);
    EXPECT_NEAR(Area(mesh), 100, 0.01f) << c.Origin << c.Clockwise;
    const Vector2 centre = Centroid(mesh);
    // Multiplying by the expected sign makes the product positive on the right side. A full
    // quadrant of this square has its centre 5 from each axis, well past the limit of 1.
    EXPECT_GT(centre.x * c.Quadrant.x, 1) << c.Origin << c.Clockwise;
    EXPECT_GT(centre.y * c.Quadrant.y, 1) << c.Origin << c.Clockwise;
  }
}

TEST(ImageGeometryTest, NothingShowsAtZeroFillOrWithoutArea) {
  EXPECT_TRUE(ImageGeometry::Build(Filled(FillMethod::Radial360, 0, 0), Box, FullUv, std::nullopt).Triangles.empty());
  EXPECT_TRUE(ImageGeometry::Build(Filled(FillMethod::Horizontal, 0, 0), Box, FullUv, std::nullopt).Triangles.empty());
  // A rectangle with no width yields no triangles, even for an image that is not filled.
  EXPECT_TRUE(ImageGeometry::Build(Image(), {0, 0, 0, 10}, FullUv, std::nullopt).Triangles.empty());
}

TEST(ImageGeometryTest, PreserveAspectFitsTheSpriteCentred) {
  Image image;
  image.SetPreserveAspect(true);
  const LocalMesh mesh = ImageGeometry::Build(image, Box, FullUv, Vector2{10, 10});
  ASSERT_EQ(mesh.Vertices.size(), 4u);
  // The 10 x 10 sprite grows by 4, the smaller of 100 / 10 and 40 / 10, to a centred 40 x 40
  // square. The shape shrinks within the box, but the UV range stays whole.
  EXPECT_EQ(mesh.Vertices[0].Position, Vector2(-20, -20));
  EXPECT_EQ(mesh.Vertices[2].Position, Vector2(20, 20));
  EXPECT_EQ(mesh.Vertices[0].Uv, Vector2(0, 0));
  EXPECT_EQ(mesh.Vertices[2].Uv, Vector2(1, 1));
}

}  // namespace
