#pragma once

#include "engine/math/vector.h"

namespace Engine {

class Camera;

/// Implemented by components that narrow where pointer hits count on their element and the
/// elements below it (a non-rectangular button, a clipping area). A hit on a graphic counts only
/// when every enabled filter on its object and on the objects above it, up to the canvas it draws
/// with, accepts the point.
class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  /// `eventCamera` is the canvas's event camera, null for screen-pixel canvases.
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) = 0;
};

}  // namespace Engine
