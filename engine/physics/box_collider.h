#pragma once

#include "engine/physics/collider.h"

namespace Engine {

/// An axis-aligned box in its object's local space.
class BoxCollider : public Collider {
 public:
  Vector3 Size() const { return _size; }
  void SetSize(Vector3 size) { _size = size; }

 private:
  Vector3 _size{1, 1, 1};
};

}  // namespace Engine
