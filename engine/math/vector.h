#pragma once

// Vector types of the engine: glm underneath, plain names on top.
// Coordinates are left-handed, y up, +z forward, +x right.

#include <glm/glm.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Matrix4 = glm::mat4;

}  // namespace Engine
