#pragma once

#include "engine/physics/collider.h"

namespace Engine {

/// A box aligned with its object's local axes: `Size` is its full extent along each of them,
/// before the object's scale.
class BoxCollider : public Collider {
 public:
  Vector3 Size() const { return _size; }
  void SetSize(Vector3 size) {
    _size = size;
    SettingsChanged();
  }

  ColliderGeometry WorldGeometry() const override;

 private:
  Vector3 _size{1, 1, 1};
};

}  // namespace Engine
