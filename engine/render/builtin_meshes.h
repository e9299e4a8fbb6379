#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/mesh_renderer.h"

namespace Engine {

/// Triangle geometry on the CPU: one normal and one texture coordinate per position; every three
/// indices make a triangle whose front faces the way `cross(b - a, c - a)` points (the outside).
struct MeshData {
  std::vector<Vector3> Positions;
  std::vector<Vector3> Normals;
  std::vector<Vector2> Uvs;
  std::vector<std::uint32_t> Indices;
};

/// The geometry of a built-in mesh, built once and shared. Every mesh is centred on the origin and
/// fits the unit cube: the cube and the sphere span it; the cylinder (1 wide) and the capsule (half
/// as wide as tall) stand along y; the plane lies in x/z facing +y; the quad lies in x/y facing -z,
/// towards a camera looking along +z.
const MeshData& BuiltinMeshData(BuiltinMesh mesh);

}  // namespace Engine
