/*
 * Turns the frame's input into event system calls in a fixed order: mouse, touches, then buttons
 * and navigation. Nothing is sent while the object has no active, enabled event system. Between
 * frames it keeps the last mouse position, to tell moves from rest, and the held direction with
 * its next repeat time.
 */
#include "engine/ui/input_module.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_event_data.h"

namespace Engine {

void InputModule::onFrame() {
  EventSystem* events = GetComponent<EventSystem>();
  if (events == nullptr || !events->IsActiveAndEnabled()) return;
  FeedMouse(*events);
  FeedTouches(*events);
  FeedNavigation(*events);
}

void InputModule::FeedMouse(EventSystem& events) {
  const Vector3 mouse = Input::MousePosition();
  const Vector2 position(mouse.x, mouse.y);
  // The first frame sends a move even if the mouse rests. The move goes before the press, so the
  // event system has the new position by then.
  if (!_mouseSeen || position != _lastMouse) events.PointerMove(PointerEventData::LeftMouseId, position);
  _mouseSeen = true;
  _lastMouse = position;
  if (Input::GetMouseButtonDown(0)) events.PointerDown(PointerEventData::LeftMouseId, position);
  if (Input::GetMouseButtonUp(0)) events.PointerUp(PointerEventData::LeftMouseId, position);
}

void InputModule::FeedTouches(EventSystem& events) {
  for (const Touch& touch : Input::Touches()) {
    switch (touch.Phase) {
      case TouchPhase::Began:
        events.PointerDown(touch.FingerId, touch.Position);
        break;
      case TouchPhase::Moved:
        events.PointerMove(touch.FingerId, touch.Position);
        break;
      case TouchPhase::Stationary:
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        events.PointerUp(touch.FingerId, touch.Position);
        break;
    }
  }
}

MoveDirection InputModule::HeldDirection() const {
  const float horizontal = Input::GetAxisRaw("Horizontal");
  const float vertical = Input::GetAxisRaw("Vertical");
  // Below half deflection on both axes counts as released. Beyond that the stronger axis wins and
  // a tie goes to horizontal: (0.7, -0.6) gives Right.
  if (std::abs(horizontal) < 0.5f && std::abs(vertical) < 0.5f) return MoveDirection::None;
  if (std::abs(horizontal) >= std::abs(vertical)) return horizontal > 0 ? MoveDirection::Right : MoveDirection::Left;
  return vertical > 0 ? MoveDirection::Up : MoveDirection::Down;
}

void InputModule::FeedNavigation(EventSystem& events) {
  if (Input::GetButtonDown("Submit")) events.Submit();
  if (Input::GetButtonDown("Cancel")) events.Cancel();
  const MoveDirection direction = HeldDirection();
  const float now = Time::UnscaledSeconds();
  // A changed direction steps at once and restarts the delay. Held from second 10 with the
  // defaults, it steps at about 10, 10.5 and 10.6.
  if (direction != _heldDirection) {
    _heldDirection = direction;
    if (direction == MoveDirection::None) return;
    events.Navigate(direction);
    _nextRepeat = now + RepeatDelay;
  } else if (direction != MoveDirection::None && now >= _nextRepeat) {
    events.Navigate(direction);
    // Counted from now, so a long frame gives one step and no burst.
    _nextRepeat = now + RepeatInterval;
  }
}

}  // namespace Engine
