#pragma once

#include <string>
#include <utility>

#include "engine/events/bound_event.h"
#include "engine/input/input_action_callback_context.h"

namespace Orvane::Inputs {

/// One entry of an action map handler's event list: the event raised for one action's callbacks
/// of one kind. `Name` is the action's name with the list's suffix (" Started", " Performed",
/// " Canceled"); `Guid` is the action's identifier text, which decides the match when names change.
class NamedEvent {
 public:
  using Event_t = Engine::BoundEvent<const Engine::InputActionCallbackContext&>;

  NamedEvent(std::string name, std::string guid, Event_t e)
      : Name(std::move(name)), Guid(std::move(guid)), Event(std::move(e)) {}

  std::string Name;
  std::string Guid;
  Event_t Event;
};

}  // namespace Orvane::Inputs
