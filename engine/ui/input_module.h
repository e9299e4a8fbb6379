#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/ui/axis_event_data.h"

namespace Engine {

/// Feeds the event system on its object from the input layer each frame: the mouse cursor and left
/// button (pointer −1), every touch by its finger id, the "Submit" and "Cancel" buttons, and
/// navigation from the "Horizontal" and "Vertical" axes (a step when an axis is pushed, repeated
/// while it is held).
class InputModule : public Component {
 public:
  /// Real seconds an axis is held before navigation repeats, and between repeats.
  float RepeatDelay = 0.5f;
  float RepeatInterval = 0.1f;

 protected:
  void onFrame() override;

 private:
  void FeedMouse(class EventSystem& events);
  void FeedTouches(EventSystem& events);
  void FeedNavigation(EventSystem& events);
  MoveDirection HeldDirection() const;

  bool _mouseSeen = false;
  Vector2 _lastMouse{0, 0};
  MoveDirection _heldDirection = MoveDirection::None;
  float _nextRepeat = 0;
};

}  // namespace Engine
