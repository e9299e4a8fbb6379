#pragma once

// Internal to the 2D physics world: our outlines as Box2D shapes, and the exact tests on them.
// Include only from .cpp files; Box2D stays out of the engine's public headers.

#include <box2d/box2d.h>

#include <variant>
#include <vector>

#include "engine/math/vector.h"
#include "engine/physics2d/shape_2d.h"

namespace Engine::Box2DShapes {

/// One convex piece of an outline. Polygons carry no skin radius, so tests are exact.
using Piece = std::variant<b2CircleShape, b2PolygonShape>;

const b2Shape& AsShape(const Piece& piece);

/// The pieces of an outline under a scale (circles grow by the larger absolute component);
/// pieces without area, or with more corners than Box2D allows, are left out.
std::vector<Piece> Build(const Shape2D& outline, Vector2 scale);

b2CircleShape Circle(Vector2 center, float radius);
/// A box of the given full size around center, turned by angleRadians.
b2PolygonShape Box(Vector2 center, Vector2 size, float angleRadians);

/// Whether two placed shapes overlap; touching counts.
bool Overlap(const b2Shape& a, const b2Transform& placeA, const b2Shape& b, const b2Transform& placeB);
/// Whether a placed shape covers a world point; its edges count.
bool Contains(const b2Shape& shape, const b2Transform& place, Vector2 point);
b2AABB Bounds(const b2Shape& shape, const b2Transform& place);

}  // namespace Engine::Box2DShapes
