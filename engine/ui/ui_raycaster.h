#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/raycast_result.h"

namespace Engine {

/// Finds the UI elements under a screen point: every graphic of an enabled canvas that is a
/// raycast target, whose rectangle holds the point and whose raycast filters accept it (see
/// Graphic::Raycast), topmost first in draw order (see Canvas).
class UiRaycaster {
 public:
  UiRaycaster() = delete;

  /// Lays out nothing: callers lay out first (the event system does before every dispatch).
  static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
};

}  // namespace Engine
