/*
 * Switches an action map on and off and forwards its actions' callbacks to named event lists.
 * Activation enables the map, connects a callback for each action and kind that has an entry, and
 * appends the handler to a static list shared by all handlers; deactivation undoes these steps.
 * Validation rewrites the event lists to follow the map's actions and reconnects them if they were
 * connected. The derived class supplies the map through `ActionMap()`, which is asked anew in each
 * operation and may return null.
 */
#include "framework/inputs/action_map_handler_base.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "framework/exceptions.h"

namespace Orvane::Inputs {
namespace {

std::string WithoutAll(std::string text, std::string_view part) {
  // An empty part is found at every position and erasing it changes nothing, so the loop below
  // would never end.
  if (part.empty()) return text;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
  return text;
}

}  // namespace

// Leaves out `_subscriptions` and `_missingMapLogged`, so the copy starts unconnected and logs a
// missing map on its own account.
ActionMapHandlerBase::ActionMapHandlerBase(const ActionMapHandlerBase& other)
    : Component(other),
      ActivateOnStart(other.ActivateOnStart),
      DeactivatePreviousOnActivate(other.DeactivatePreviousOnActivate),
      ActivatePreviousOnDeactivate(other.ActivatePreviousOnDeactivate),
      UseEvents(other.UseEvents),
      ActionStartedEvents(other.ActionStartedEvents),
      ActionPerformedEvents(other.ActionPerformedEvents),
      ActionCanceledEvents(other.ActionCanceledEvents) {}

std::vector<ActionMapHandlerBase*> ActionMapHandlerBase::ActiveHandlers() {
  // Entries whose handler is gone are dropped first, so the returned pointers are not null.
  std::erase_if(_activeHandlers, [](const Engine::Ref<ActionMapHandlerBase>& entry) { return !entry; });
  std::vector<ActionMapHandlerBase*> handlers;
  for (const auto& handler : _activeHandlers) handlers.push_back(handler.Get());
  return handlers;
}

void ActionMapHandlerBase::DeactivateAllHandlers() {
  // Works on a snapshot, because each `DeactivateInput` erases from `_activeHandlers` and would
  // invalidate a loop over it.
  const std::vector<ActionMapHandlerBase*> handlers = ActiveHandlers();
  for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) (*it)->DeactivateInput();
}

void ActionMapHandlerBase::ActivateInput() {
  Engine::InputActionMap* map = ActionMap();
  if (map == nullptr) {
    if (!_missingMapLogged)
      Engine::Log::Warning(std::string(Exceptions::ActionMapHandlerWithoutMap) + GetSceneObject().Name());
    _missingMapLogged = true;
    return;
  }
  if (map->IsEnabled()) return;
  map->Enable();
  if (UseEvents) SubscribeEvents();
  _activeHandlers.emplace_back(this);
}

void ActionMapHandlerBase::DeactivateInput() {
  Engine::InputActionMap* map = ActionMap();
  if (map == nullptr || !map->IsEnabled()) return;
  // Disabling comes before disconnecting, so whatever the map raises while it is switched off
  // still reaches the events; `onDestroy` uses the opposite order.
  map->Disable();
  UnsubscribeEvents();
  RemoveFromActive();
}

void ActionMapHandlerBase::onStart() {
  if (ActivateOnStart) ActivateInput();
}

// Disconnects first, so that disabling the map raises nothing into a handler that is going away.
void ActionMapHandlerBase::onDestroy() {
  // A handler outside the active list has no claim on the map, which another handler may have
  // enabled, so it leaves the map alone.
  if (!IsActive()) return;
  UnsubscribeEvents();
  if (Engine::InputActionMap* map = ActionMap()) map->Disable();
  RemoveFromActive();
}

void ActionMapHandlerBase::onValidate() {
  // Connections exist only for actions that had an entry when they were made, so after the lists
  // change they are rebuilt to include new entries.
  const bool subscribed = !_subscriptions.empty();
  if (subscribed) UnsubscribeEvents();
  UpdateEvents();
  if (subscribed) SubscribeEvents();
}

// Returns a pointer to member, which a callback can store and apply to the live handler when it
// runs.
ActionMapHandlerBase::EventList ActionMapHandlerBase::ListOf(CallbackKind kind) {
  switch (kind) {
    case CallbackKind::Started:
      return &ActionMapHandlerBase::ActionStartedEvents;
    case CallbackKind::Performed:
      return &ActionMapHandlerBase::ActionPerformedEvents;
    case CallbackKind::Canceled:
      break;
  }
  return &ActionMapHandlerBase::ActionCanceledEvents;
}

Engine::CallbackList<const Engine::InputActionCallbackContext&>& ActionMapHandlerBase::CallbacksOf(
    Engine::InputAction& action, CallbackKind kind) {
  switch (kind) {
    case CallbackKind::Started:
      return action.Started;
    case CallbackKind::Performed:
      return action.Performed;
    case CallbackKind::Canceled:
      break;
  }
  return action.Canceled;
}

// Matches a bare action name or the identifier. `UpdateEventsList` stores names with a suffix,
// such as `Jump Started` for `Jump`, so validated entries are normally found by identifier.
NamedEvent* ActionMapHandlerBase::FindEntry(std::vector<NamedEvent>& list, const Engine::InputAction& action) {
  const std::string id = action.Id().ToString();
  const auto found = std::find_if(list.begin(), list.end(), [&](const NamedEvent& entry) {
    return entry.Name == action.Name() || entry.Guid == id;
  });
  return found == list.end() ? nullptr : &*found;
}

// Each callback finds its entry again when it runs, so lists may grow or be edited while connected.
void ActionMapHandlerBase::SubscribeEvents() {
  Engine::InputActionMap* map = ActionMap();
  if (map == nullptr) return;
  constexpr std::array kinds{CallbackKind::Started, CallbackKind::Performed, CallbackKind::Canceled};
  for (const auto& action : map->Actions()) {
    for (const CallbackKind kind : kinds) {
      const EventList list = ListOf(kind);
      // An action without an entry in this list gets no connection; an entry added later takes
      // effect at the next subscription.
      if (FindEntry(this->*list, *action) == nullptr) continue;
      _subscriptions.push_back(CallbacksOf(*action, kind)
                                   .Subscribe([self = Engine::Ref<ActionMapHandlerBase>(this),
                                               list](const Engine::InputActionCallbackContext& context) {
                                     ActionMapHandlerBase* handler = self.Get();
                                     if (handler == nullptr) return;
                                     if (NamedEvent* entry = FindEntry(handler->*list, context.Action()))
                                       entry->Event.Invoke(context);
                                   }));
    }
  }
}

// Destroying the subscription objects is what disconnects the callbacks.
void ActionMapHandlerBase::UnsubscribeEvents() { _subscriptions.clear(); }

void ActionMapHandlerBase::UpdateEvents() {
  UpdateEventsList(ActionStartedEvents, StartedSuffix);
  UpdateEventsList(ActionPerformedEvents, PerformedSuffix);
  UpdateEventsList(ActionCanceledEvents, CanceledSuffix);
}

// Keeps the first entry that matches each action, along with its event, appends an entry for an
// action that has none and drops the rest. For `Jump` and the suffix ` Started`, entries named
// `Jump` and `Jump Started` both match; the earlier becomes `Jump Started` and the later goes,
// unless another action claims it. Without a map the list stays as it is.
void ActionMapHandlerBase::UpdateEventsList(std::vector<NamedEvent>& list, std::string_view eventTypeString) {
  Engine::InputActionMap* map = ActionMap();
  if (map == nullptr) return;
  std::vector<bool> kept(list.size(), false);
  for (const auto& action : map->Actions()) {
    const std::string id = action->Id().ToString();
    const std::string name = action->Name() + std::string(eventTypeString);
    const auto found = std::find_if(list.begin(), list.end(), [&](const NamedEvent& entry) {
      return WithoutAll(entry.Name, eventTypeString) == action->Name() || entry.Guid == id;
    });
    if (found == list.end()) {
      list.emplace_back(name, id, NamedEvent::Event_t{});
      // `kept` grows with `list`, so index i means the same entry in both.
      kept.push_back(true);
      continue;
    }
    kept[static_cast<std::size_t>(found - list.begin())] = true;
    found->Name = name;
    found->Guid = id;
  }
  std::vector<NamedEvent> keptEntries;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (kept[i]) keptEntries.push_back(std::move(list[i]));
  }
  list = std::move(keptEntries);
}

bool ActionMapHandlerBase::IsActive() const {
  return std::any_of(_activeHandlers.begin(), _activeHandlers.end(),
                     [this](const Engine::Ref<ActionMapHandlerBase>& entry) { return entry == this; });
}

void ActionMapHandlerBase::RemoveFromActive() {
  std::erase_if(_activeHandlers,
                [this](const Engine::Ref<ActionMapHandlerBase>& entry) { return entry == this || !entry; });
}

}  // namespace Orvane::Inputs
