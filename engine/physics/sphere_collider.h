#pragma once

#include "engine/physics/collider.h"

namespace Engine {

/// A sphere in its object's local space.
class SphereCollider : public Collider {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius) { _radius = radius; }

 private:
  float _radius = 0.5f;
};

}  // namespace Engine
