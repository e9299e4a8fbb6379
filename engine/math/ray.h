#pragma once

// A half-line from an origin along a unit direction.

#include "engine/math/vector.h"

namespace Engine {

struct Ray {
  Vector3 Origin{0, 0, 0};
  /// Unit length (zero for a ray made with a zero direction).
  Vector3 Direction{0, 0, 1};

  Ray() = default;
  /// direction is normalised.
  Ray(Vector3 origin, Vector3 direction);

  /// The point `distance` along the ray.
  Vector3 GetPoint(float distance) const { return Origin + Direction * distance; }

  friend bool operator==(const Ray&, const Ray&) = default;
};

}  // namespace Engine
