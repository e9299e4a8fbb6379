#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"

namespace TheGame::UI {

/// The screen area the player drags on to aim. While a pointer is held on it, `TouchDist` is how
/// far that pointer moved since the previous frame, in screen pixels; (0, 0) in frames without a
/// press. The most recent press takes over, and any release ends the press.
class FixedTouchField : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
 public:
  bool IsPressed() const { return _isPressed; }
  Engine::Vector2 TouchDist() const { return _touchDist; }

  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;

 protected:
  void onFrame() override;
  void onDisable() override;

 private:
  /// The tracked pointer's position now: the touch at index `_pointerId` of this frame's touches,
  /// or the mouse for negative ids and ids beyond the list.
  Engine::Vector2 PointerPosition() const;

  bool _isPressed = false;
  Engine::Vector2 _touchDist{0.0f, 0.0f};
  int _pointerId = 0;
  Engine::Vector2 _positionOld{0.0f, 0.0f};
};

}  // namespace TheGame::UI
