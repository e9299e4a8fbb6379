#include "engine/render/builtin_meshes.h"

#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace Engine {
namespace {

constexpr int Segments = 32;

/// One point of a lathe profile: distance from the y axis, height, and the normal in the (r, y) plane.
struct ProfilePoint {
  float Radius;
  float Height;
  Vector2 Normal;
  float V;
};

std::uint32_t AddVertex(MeshData& mesh, Vector3 position, Vector3 normal, Vector2 uv) {
  mesh.Positions.push_back(position);
  mesh.Normals.push_back(glm::normalize(normal));
  mesh.Uvs.push_back(uv);
  return static_cast<std::uint32_t>(mesh.Positions.size() - 1);
}

/// Adds a triangle wound so that its front faces the way its vertices' normals point; degenerate
/// triangles (at the poles of a lathe) are left out.
void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vector3 cross = glm::cross(mesh.Positions[b] - mesh.Positions[a], mesh.Positions[c] - mesh.Positions[a]);
  if (glm::dot(cross, cross) < 1e-12f) return;
  const Vector3 outward = mesh.Normals[a] + mesh.Normals[b] + mesh.Normals[c];
  if (glm::dot(cross, outward) < 0) std::swap(b, c);
  mesh.Indices.insert(mesh.Indices.end(), {a, b, c});
}

void AddQuad(MeshData& mesh, std::array<std::uint32_t, 4> corners) {
  AddTriangle(mesh, corners[0], corners[1], corners[2]);
  AddTriangle(mesh, corners[0], corners[2], corners[3]);
}

/// A flat square face of side 1 centred at `centre`, spanned by the unit axes u and v.
void AddFace(MeshData& mesh, Vector3 centre, Vector3 normal, Vector3 u, Vector3 v) {
  std::array<std::uint32_t, 4> corners{};
  const std::array<Vector2, 4> offsets{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
  for (std::size_t i = 0; i < 4; ++i) {
    corners[i] = AddVertex(mesh, centre + u * offsets[i].x + v * offsets[i].y, normal, offsets[i] + 0.5f);
  }
  AddQuad(mesh, corners);
}

MeshData Cube() {
  MeshData mesh;
  const std::array<Vector3, 3> axes{Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)};
  for (std::size_t axis = 0; axis < 3; ++axis) {
    const Vector3 u = axes[(axis + 1) % 3];
    const Vector3 v = axes[(axis + 2) % 3];
    for (const float side : {-1.0f, 1.0f}) AddFace(mesh, axes[axis] * side * 0.5f, axes[axis] * side, u, v);
  }
  return mesh;
}

/// Turns a profile (top to bottom) around the y axis. Consecutive profile points at the same place
/// make a hard edge (the rim of a cylinder) and add no faces between them.
MeshData Lathe(std::span<const ProfilePoint> profile) {
  MeshData mesh;
  const std::uint32_t columns = Segments + 1;
  for (const ProfilePoint& point : profile) {
    for (int j = 0; j <= Segments; ++j) {
      const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(j) / Segments;
      const float c = std::cos(angle), s = std::sin(angle);
      AddVertex(mesh, {point.Radius * c, point.Height, point.Radius * s},
                {point.Normal.x * c, point.Normal.y, point.Normal.x * s}, {static_cast<float>(j) / Segments, point.V});
    }
  }
  for (std::uint32_t i = 0; i + 1 < profile.size(); ++i) {
    for (std::uint32_t j = 0; j < Segments; ++j) {
      const std::uint32_t upper = i * columns + j, lower = (i + 1) * columns + j;
      AddQuad(mesh, {upper, upper + 1, lower + 1, lower});
    }
  }
  return mesh;
}

/// Points on a circle arc of the given radius around (0, centreHeight), from `fromDegrees` to
/// `toDegrees` above the horizontal.
void AddArc(std::vector<ProfilePoint>& profile, float radius, float centreHeight, float fromDegrees, float toDegrees,
            int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float degrees = fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps);
    const Vector2 normal{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
    const float height = centreHeight + radius * normal.y;
    profile.push_back({radius * normal.x, height, normal, height + 0.5f});
  }
}

MeshData Sphere() {
  std::vector<ProfilePoint> profile;
  AddArc(profile, 0.5f, 0, 90, -90, Segments / 2);
  return Lathe(profile);
}

MeshData Capsule() {
  std::vector<ProfilePoint> profile;
  AddArc(profile, 0.25f, 0.25f, 90, 0, Segments / 4);
  AddArc(profile, 0.25f, -0.25f, 0, -90, Segments / 4);
  return Lathe(profile);
}

MeshData Cylinder() {
  const Vector2 up{0, 1}, side{1, 0}, down{0, -1};
  const ProfilePoint profile[] = {
      {0, 0.5f, up, 1},       {0.5f, 0.5f, up, 1},    {0.5f, 0.5f, side, 1},
      {0.5f, -0.5f, side, 0}, {0.5f, -0.5f, down, 0}, {0, -0.5f, down, 0},
  };
  return Lathe(profile);
}

MeshData Plane() {
  MeshData mesh;
  AddFace(mesh, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1});
  return mesh;
}

MeshData Quad() {
  MeshData mesh;
  AddFace(mesh, {0, 0, 0}, {0, 0, -1}, {1, 0, 0}, {0, 1, 0});
  return mesh;
}

MeshData Build(BuiltinMesh mesh) {
  switch (mesh) {
    case BuiltinMesh::Cube:
      return Cube();
    case BuiltinMesh::Sphere:
      return Sphere();
    case BuiltinMesh::Cylinder:
      return Cylinder();
    case BuiltinMesh::Capsule:
      return Capsule();
    case BuiltinMesh::Plane:
      return Plane();
    case BuiltinMesh::Quad:
      return Quad();
  }
  return Cube();
}

}  // namespace

const MeshData& BuiltinMeshData(BuiltinMesh mesh) {
  static const std::array<MeshData, 6> meshes{Build(BuiltinMesh::Cube),     Build(BuiltinMesh::Sphere),
                                              Build(BuiltinMesh::Cylinder), Build(BuiltinMesh::Capsule),
                                              Build(BuiltinMesh::Plane),    Build(BuiltinMesh::Quad)};
  return meshes.at(static_cast<std::size_t>(mesh));
}

}  // namespace Engine
