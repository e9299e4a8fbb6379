#pragma once

#include "engine/input/input_action_map.h"
#include "framework/inputs/action_map_handler_base.h"

namespace Orvane::Inputs {

/// An action map handler holding its own map, defined inline with the component; a copy of the
/// component gets a disabled copy of the map.
class CustomActionMapHandler : public ActionMapHandlerBase {
 public:
  CustomActionMapHandler() = default;

  Engine::InputActionMap* ActionMap() override { return &_actionMap; }

 private:
  Engine::InputActionMap _actionMap;
};

}  // namespace Orvane::Inputs
