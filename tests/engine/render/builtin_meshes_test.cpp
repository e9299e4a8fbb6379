/*
 * Checks the shape of the built-in meshes by reading their vertex and index arrays, without
 * drawing anything. Two tables hold the box each mesh should fill and, for open surfaces, the way
 * it should face; they are the parameters of all the tests. Checks that suit any mesh run over
 * both tables, those that need an enclosed volume run over the closed meshes, and the facing check
 * runs over the open ones. A mesh added to a table is covered by every test of that table.
 */
#include "engine/render/builtin_meshes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

using namespace Engine;

namespace {

struct MeshCase {
  BuiltinMesh Mesh;
  const char* Name;
  Vector3 Min;
  Vector3 Max;
  /// The normal every vertex of an open surface has; zero for closed meshes.
  Vector3 Facing;
};

const MeshCase Closed[] = {
    {BuiltinMesh::Cube, "Cube", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {}},
    {BuiltinMesh::Sphere, "Sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {}},
    {BuiltinMesh::Cylinder, "Cylinder", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {}},
    {BuiltinMesh::Capsule, "Capsule", {-0.25f, -0.5f, -0.25f}, {0.25f, 0.5f, 0.25f}, {}},
};
const MeshCase Open[] = {
    {BuiltinMesh::Plane, "Plane", {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {0, 1, 0}},
    {BuiltinMesh::Quad, "Quad", {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {0, 0, -1}},
};

std::string CaseName(const ::testing::TestParamInfo<MeshCase>& info) { return info.param.Name; }

/// A position rounded to a grid fine enough to weld the copies a hard edge makes.
using Welded = std::tuple<long, long, long>;
// The grid step is 0.0001, so 0.5 and 0.49999997 both become 5000. Corners at one position get the
// same key even when their normals or uvs make them separate vertices.
Welded Weld(Vector3 p) { return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)}; }

class BuiltinMeshTest : public ::testing::TestWithParam<MeshCase> {};

TEST_P(BuiltinMeshTest, HasOneNormalAndUvPerPositionAndValidTriangles) {
  const MeshData& mesh = BuiltinMeshData(GetParam().Mesh);
  ASSERT_FALSE(mesh.Positions.empty());
  EXPECT_EQ(mesh.Normals.size(), mesh.Positions.size());
  EXPECT_EQ(mesh.Uvs.size(), mesh.Positions.size());
  ASSERT_EQ(mesh.Indices.size() % 3, 0u);
  for (const std::uint32_t index : mesh.Indices) ASSERT_LT(index, mesh.Positions.size());
  for (const Vector2& uv : mesh.Uvs) {
    EXPECT_GE(uv.x, 0.0f);
    EXPECT_LE(uv.x, 1.0f);
    EXPECT_GE(uv.y, 0.0f);
    EXPECT_LE(uv.y, 1.0f);
  }
}

TEST_P(BuiltinMeshTest, SpansItsUnitExtents) {
  const MeshData& mesh = BuiltinMeshData(GetParam().Mesh);
  // The box starts inside out, so the first vertex replaces both corners. With no vertices it
  // stays that way and the comparisons fail.
  Vector3 min(1e9f), max(-1e9f);
  for (const Vector3& p : mesh.Positions) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(min[axis], GetParam().Min[axis], 1e-5f) << "axis " << axis;
    EXPECT_NEAR(max[axis], GetParam().Max[axis], 1e-5f) << "axis " << axis;
  }
}

TEST_P(BuiltinMeshTest, NormalsAreUnitAndTrianglesFaceTheirNormals) {
  const MeshData& mesh = BuiltinMeshData(GetParam().Mesh);
  for (const Vector3& n : mesh.Normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-5f);
  for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
    const Vector3 a = mesh.Positions[mesh.Indices[i]], b = mesh.Positions[mesh.Indices[i + 1]],
                  c = mesh.Positions[mesh.Indices[i + 2]];
    // The direction follows the winding: swapping b and c negates it. For a = (0, 0, 0), b = (0,
    // 0, 1), c = (1, 0, 0) it is (0, 1, 0). Its length is twice the area, so zero means a
    // collapsed triangle.
    const Vector3 face = glm::cross(b - a, c - a);
    ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << i / 3;
    // On a curved surface the corner normals differ from the face's, so each need only lie within
    // 90 degrees of it.
    for (std::size_t k = 0; k < 3; ++k) {
      ASSERT_GT(glm::dot(face, mesh.Normals[mesh.Indices[i + k]]), 0.0f) << "triangle " << i / 3;
    }
  }
}

// The two derived fixtures add no code. They exist so that tests can be tied to one table only.
class ClosedBuiltinMeshTest : public BuiltinMeshTest {};
class OpenBuiltinMeshTest : public BuiltinMeshTest {};

TEST_P(ClosedBuiltinMeshTest, NormalsPointAwayFromTheCentre) {
  const MeshData& mesh = BuiltinMeshData(GetParam().Mesh);
  for (std::size_t i = 0; i < mesh.Positions.size(); ++i) {
    // The meshes are centred on the origin, so a position doubles as its outward direction. A cube
    // corner (0.5, 0.5, 0.5) with normal (1, 0, 0) gives 0.5.
    ASSERT_GT(glm::dot(mesh.Normals[i], mesh.Positions[i]), 0.0f) << "vertex " << i;
  }
}

TEST_P(ClosedBuiltinMeshTest, EveryEdgeHasOneOppositeNeighbour) {
  const MeshData& mesh = BuiltinMeshData(GetParam().Mesh);
  // Each directed edge of a closed, consistently wound surface appears once, and its reverse once.
  std::map<std::pair<Welded, Welded>, int> edges;
  for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
    for (std::size_t k = 0; k < 3; ++k) {
      const Welded from = Weld(mesh.Positions[mesh.Indices[i + k]]);
      // The modulo closes the triangle: its edges are 0 to 1, 1 to 2 and 2 to 0.
      const Welded to = Weld(mesh.Positions[mesh.Indices[i + (k + 1) % 3]]);
      ++edges[{from, to}];
    }
  }
  for (const auto& [edge, count] : edges) {
    ASSERT_EQ(count, 1) << "edge used twice in one direction";
    ASSERT_EQ(edges.count({edge.second, edge.first}), 1u) << "open edge";
  }
}

TEST_P(OpenBuiltinMeshTest, FacesItsDocumentedSide) {
  for (const Vector3& n : BuiltinMeshData(GetParam().Mesh).Normals) {
    EXPECT_NEAR(glm::dot(n, GetParam().Facing), 1.0f, 1e-6f);
  }
}

INSTANTIATE_TEST_SUITE_P(Closed, BuiltinMeshTest, ::testing::ValuesIn(Closed), CaseName);
INSTANTIATE_TEST_SUITE_P(Open, BuiltinMeshTest, ::testing::ValuesIn(Open), CaseName);
INSTANTIATE_TEST_SUITE_P(Closed, ClosedBuiltinMeshTest, ::testing::ValuesIn(Closed), CaseName);
INSTANTIATE_TEST_SUITE_P(Open, OpenBuiltinMeshTest, ::testing::ValuesIn(Open), CaseName);

}  // namespace
