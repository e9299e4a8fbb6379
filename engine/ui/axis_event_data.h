#pragma once

#include "engine/math/vector.h"
#include "engine/ui/base_event_data.h"

namespace Engine {

/// A step of keyboard or controller navigation.
enum class MoveDirection { Left, Up, Right, Down, None };

/// A navigation step sent to the selected object.
class AxisEventData final : public BaseEventData {
 public:
  AxisEventData(EventSystem& system, MoveDirection direction);

  MoveDirection MoveDir;
  /// The direction as a unit vector (screen y up); zero for None.
  Vector2 MoveVector;
};

}  // namespace Engine
