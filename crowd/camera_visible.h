#pragma once

#include <array>

#include "engine/math/plane.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

/// The camera-frustum visibility test, used through its static member only.
class CameraVisible : public Engine::Component {
 public:
  /// Whether `col`'s world-space bounding box lies inside or crosses the main camera's view
  /// volume. `enemy` plays no part. Without a main camera it logs an error line and answers false.
  static bool IsVisible(const Engine::Collider& col, bool enemy);

 private:
  /// The main camera's frustum planes, overwritten by every call.
  static inline std::array<Engine::Plane, 6> planes{};
};
