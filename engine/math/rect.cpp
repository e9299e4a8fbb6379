/*
 * Tests whether a point lies in a rectangle; NaN coordinates count as outside.
 */
#include "engine/math/rect.h"

namespace Engine {

bool Rect::Contains(Vector2 point) const {
  return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
}

}  // namespace Engine
