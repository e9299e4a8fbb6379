#pragma once

#include "engine/events/bound_event.h"
#include "framework/inputs/input_handler_base.h"

namespace Orvane::Inputs {

/// Reacts to any key, mouse button or controller button.
class AnyInputKeyHandler : public InputHandlerBase {
 public:
  Engine::BoundEvent<> OnAnyKeyDown;
  Engine::BoundEvent<> WhileAnyKeyHold;

 protected:
  void UpdateInput() override;
};

}  // namespace Orvane::Inputs
