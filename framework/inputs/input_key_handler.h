#pragma once

#include "engine/events/bound_event.h"
#include "engine/input/key_code.h"
#include "framework/inputs/input_handler_base.h"

namespace Orvane::Inputs {

/// Follows one key, mouse button or controller button; `None` leaves it unset.
class InputKeyHandler : public InputHandlerBase {
 public:
  Engine::KeyCode Key = Engine::KeyCode::None;
  Engine::BoundEvent<> OnKeyDown;
  Engine::BoundEvent<> WhileKeyHold;
  Engine::BoundEvent<> OnKeyUp;

 protected:
  void UpdateInput() override;
};

}  // namespace Orvane::Inputs
