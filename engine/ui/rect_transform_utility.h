#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace Engine {

class Camera;
class RectTransform;

/// Conversions between screen points and UI rectangles. The camera is the canvas's event camera:
/// with one, the screen point is the camera's ray through it; without one (screen-pixel canvases),
/// it is the line through the point along z.
class RectTransformUtility {
 public:
  RectTransformUtility() = delete;

  /// Where the screen point meets the plane of the rectangle, in world space; empty when the ray is
  /// parallel to the plane or the plane lies behind the camera.
  static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                                   const Camera* camera);
  /// The same point in the rectangle's own space (origin at its pivot).
  static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                                   const Camera* camera);
  /// Whether the screen point falls inside the rectangle (see Rect::Contains).
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
};

}  // namespace Engine
