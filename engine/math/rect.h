#pragma once

// An axis-aligned rectangle in the plane: lower-left corner (x, y), width and height. Screen and UI
// rectangles grow upwards, as screen y does.

#include "engine/math/vector.h"

namespace Engine {

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  /// The rectangle between two corners given as lower-left and upper-right.
  static Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  float XMin() const { return x; }
  float YMin() const { return y; }
  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  Vector2 Position() const { return {x, y}; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Min() const { return {XMin(), YMin()}; }
  Vector2 Max() const { return {XMax(), YMax()}; }
  Vector2 Center() const { return {x + width / 2, y + height / 2}; }

  /// Half-open: the left and bottom edges belong to the rectangle, the right and top edges do not,
  /// so that two rectangles sharing an edge never both contain a point on it. A rectangle with a
  /// negative or zero size contains nothing.
  bool Contains(Vector2 point) const;

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Engine
