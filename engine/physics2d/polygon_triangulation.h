#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace Engine {

using Triangle2D = std::array<Vector2, 3>;

/// Splits a simple polygon outline (either winding, convex or not) into counter-clockwise
/// triangles that cover it exactly, none of them without area. An outline without area gives no
/// triangles. A self-crossing outline still gives triangles, but which parts
/// of it they cover is not defined.
std::vector<Triangle2D> TriangulatePolygon(std::span<const Vector2> outline);

}  // namespace Engine
