#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

/// Turns its object by a fixed step of Euler angles about its own axes: every frame, or once per
/// `Rotate()` call from an event binding.
class Rotater : public Engine::Component {
 public:
  enum class WorkType { ToUpdate = 0, ToAction = 1 };

  WorkType work_type = WorkType::ToUpdate;
  /// The step, Euler angles in degrees; not scaled by time.
  Engine::Vector3 dir{0.0f, 0.0f, 0.0f};

  void Rotate();

 protected:
  void onFrame() override;
};
