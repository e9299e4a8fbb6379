#pragma once

#include "engine/events/bound_event.h"
#include "engine/math/vector.h"
#include "framework/inputs/input_handler_base.h"

namespace Orvane::Inputs {

/// Follows the primary finger on a touch screen: the one that has been down longest, the first of
/// the input layer's touches. Each event gets the finger's screen position (pixels, y up); the
/// frame a finger lands raises both `OnTouchDown` and `WhileTouchHold`, as keys do.
class InputMobileHandler : public InputHandlerBase {
 public:
  Engine::BoundEvent<Engine::Vector2> OnTouchDown;
  Engine::BoundEvent<Engine::Vector2> WhileTouchHold;
  /// Lifted, or dropped by the system (an input reset).
  Engine::BoundEvent<Engine::Vector2> OnTouchUp;

 protected:
  void UpdateInput() override;
};

}  // namespace Orvane::Inputs
