#pragma once

#include "engine/physics/collider.h"

namespace Engine {

/// The local axis a capsule runs along.
enum class CapsuleAxis { X, Y, Z };

/// A capsule: a cylinder with a half sphere on each end. `Height` is its full length, caps
/// included, along `Axis`; a height below twice the radius leaves a sphere. Under a non-uniform
/// scale the radius follows the larger of the two scale factors across the axis.
class CapsuleCollider : public Collider {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius) {
    _radius = radius;
    SettingsChanged();
  }
  float Height() const { return _height; }
  void SetHeight(float height) {
    _height = height;
    SettingsChanged();
  }
  CapsuleAxis Axis() const { return _axis; }
  void SetAxis(CapsuleAxis axis) {
    _axis = axis;
    SettingsChanged();
  }

  ColliderGeometry WorldGeometry() const override;

 private:
  float _radius = 0.5f;
  float _height = 2.0f;
  CapsuleAxis _axis = CapsuleAxis::Y;
};

}  // namespace Engine
