#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace TheGame {

/// Spins its object at `Speed` degrees per second: about `Axis` in the space `RelativeTo` when `Local`,
/// otherwise around the world point of `PivotPoint` and the world axis `Axis`, moving it as well.
class Rotator : public Engine::Component {
 public:
  float Speed = 0.0f;
  Engine::Vector3 Axis{0.0f, 0.0f, 0.0f};
  bool Local = false;
  /// The point turned around when not `Local`; without it the object stays put.
  Engine::Ref<Engine::Transform> PivotPoint;
  Engine::Space RelativeTo = Engine::Space::World;

 protected:
  void onFrame() override;
};

}  // namespace TheGame
