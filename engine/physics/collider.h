#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {

/// Base of the 3D colliders: a volume on its scene object's layer that queries and bodies meet
/// while the component is enabled. A trigger reports overlaps but stops nothing.
class Collider : public Component {
 public:
  bool IsTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool trigger) { _isTrigger = trigger; }
  /// Offset of the volume's centre in the object's local space.
  Vector3 Center() const { return _center; }
  void SetCenter(Vector3 center) { _center = center; }

 private:
  bool _isTrigger = false;
  Vector3 _center{0, 0, 0};
};

}  // namespace Engine
