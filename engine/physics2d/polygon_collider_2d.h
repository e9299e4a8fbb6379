#pragma once

#include <span>
#include <vector>

#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/polygon_triangulation.h"

namespace Engine {

/// A polygon given by its corners in local space around the offset, in order (either winding,
/// convex or not; it should not cross itself). Starts as the 1 x 1 square around the origin.
class PolygonCollider2D : public Collider2D {
 public:
  PolygonCollider2D();
  PolygonCollider2D(const PolygonCollider2D&) = default;

  const std::vector<Vector2>& Points() const { return _points; }
  /// Fewer than three corners, or corners without area, make a collider that meets nothing.
  void SetPoints(std::span<const Vector2> points);

 protected:
  Shape2D Outline() const override;

 private:
  std::vector<Vector2> _points;
  std::vector<Triangle2D> _triangles;
};

}  // namespace Engine
