/*
 * Builds a navigation event and derives its vector from the direction at construction: Left gives
 * (-1, 0), Up gives (0, 1). Assigning `MoveDir` later leaves `MoveVector` as it was.
 */
#include "engine/ui/axis_event_data.h"

namespace Engine {
namespace {

Vector2 VectorOf(MoveDirection direction) {
  switch (direction) {
    case MoveDirection::Left:
      return {-1, 0};
    case MoveDirection::Up:
      return {0, 1};
    case MoveDirection::Right:
      return {1, 0};
    case MoveDirection::Down:
      return {0, -1};
    case MoveDirection::None:
      break;
  }
  return {0, 0};
}

}  // namespace

AxisEventData::AxisEventData(EventSystem& system, MoveDirection direction)
    : BaseEventData(system), MoveDir(direction), MoveVector(VectorOf(direction)) {}

}  // namespace Engine
