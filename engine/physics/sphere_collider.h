#pragma once

#include "engine/physics/collider.h"

namespace Engine {

/// A sphere around its centre. Under a non-uniform scale it stays round, sized by the largest
/// scale factor.
class SphereCollider : public Collider {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius) {
    _radius = radius;
    SettingsChanged();
  }

  ColliderGeometry WorldGeometry() const override;

 private:
  float _radius = 0.5f;
};

}  // namespace Engine
