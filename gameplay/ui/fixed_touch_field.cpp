/*
 * Turns a held pointer into a per-frame drag distance: the press records the start, and each frame
 * subtracts the last position and stores the new one.
 */
#include "gameplay/ui/fixed_touch_field.h"

#include <vector>

#include "engine/input/input.h"

namespace TheGame::UI {

void FixedTouchField::OnPointerDown(Engine::PointerEventData& eventData) {
  _isPressed = true;
  _pointerId = eventData.PointerId;
  // Starting at the press position keeps the gap between two separate drags out of the first
  // distance. A press at (100, 50) followed by a frame at (110, 45) gives (10, -5).
  _positionOld = eventData.Position;
}

void FixedTouchField::OnPointerUp(Engine::PointerEventData& /*eventData*/) { _isPressed = false; }

void FixedTouchField::onFrame() {
  if (!_isPressed) {
    _touchDist = {0.0f, 0.0f};
    return;
  }
  const Engine::Vector2 position = PointerPosition();
  _touchDist = position - _positionOld;
  _positionOld = position;
}

void FixedTouchField::onDisable() { _isPressed = false; }

Engine::Vector2 FixedTouchField::PointerPosition() const {
  const std::vector<Engine::Touch> touches = Engine::Input::Touches();
  if (_pointerId >= 0 && static_cast<std::size_t>(_pointerId) < touches.size()) {
    return touches[static_cast<std::size_t>(_pointerId)].Position;
  }
  const Engine::Vector3 mouse = Engine::Input::MousePosition();
  return {mouse.x, mouse.y};
}

}  // namespace TheGame::UI
