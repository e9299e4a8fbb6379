#pragma once

#include "engine/physics2d/collider_2d.h"

namespace Engine {

/// A rectangle centred on the offset, axis-aligned in its object's local space.
class BoxCollider2D : public Collider2D {
 public:
  /// Full width and height; a negative component counts as its absolute value.
  Vector2 Size() const { return _size; }
  void SetSize(Vector2 size);

 protected:
  Shape2D Outline() const override;

 private:
  Vector2 _size{1, 1};
};

}  // namespace Engine
