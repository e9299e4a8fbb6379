#pragma once

#include <string>

#include "engine/events/bound_event.h"
#include "framework/inputs/input_handler_base.h"

namespace Orvane::Inputs {

/// Follows a named virtual button of the axis table.
class InputButtonHandler : public InputHandlerBase {
 public:
  std::string ButtonName;
  Engine::BoundEvent<> OnButtonDown;
  Engine::BoundEvent<> WhileButtonHold;
  Engine::BoundEvent<> OnButtonUp;

 protected:
  void UpdateInput() override;
};

}  // namespace Orvane::Inputs
