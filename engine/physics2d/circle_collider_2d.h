#pragma once

#include "engine/physics2d/collider_2d.h"

namespace Engine {

/// A circle around the offset. Under a non-uniform scale it stays a circle, scaled by the larger
/// of the x and y scales.
class CircleCollider2D : public Collider2D {
 public:
  /// A negative radius counts as its absolute value.
  float Radius() const { return _radius; }
  void SetRadius(float radius);

 protected:
  Shape2D Outline() const override;

 private:
  float _radius = 0.5f;
};

}  // namespace Engine
