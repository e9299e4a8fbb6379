/*
 * Switches input handlers on and off by group, with one active group at a time. Enabled groups
 * enter a shared list; activating one walks that list, enabling its own handlers and disabling
 * those of the others, and pushes it on a shared stack. Deactivating it pops the stack and can
 * hand control back to the group beneath.
 */
#include "framework/inputs/input_handlers_group.h"

#include <algorithm>

#include "framework/inputs/input_handler_base.h"

namespace Orvane::Inputs {

InputHandlersGroup::InputHandlersGroup(const InputHandlersGroup& other)
    : Component(other), ActivateOnStart(other.ActivateOnStart), ReactivatePrevious(other.ReactivatePrevious) {}

std::vector<InputHandlersGroup*> InputHandlersGroup::AvailableHandlersGroups() {
  PruneAvailable();
  std::vector<InputHandlersGroup*> groups;
  for (const auto& group : _availableGroups) groups.push_back(group.Get());
  return groups;
}

bool InputHandlersGroup::IsAvailable(const InputHandlersGroup& group) {
  return std::any_of(_availableGroups.begin(), _availableGroups.end(),
                     [&](const Engine::Ref<InputHandlersGroup>& entry) { return entry == &group; });
}

// Forgets the history and the active group without touching any handler, so enabled handlers stay
// enabled.
void InputHandlersGroup::ClearActivationStack() {
  _activationStack.clear();
  _activeGroup = nullptr;
}

void InputHandlersGroup::RegisterHandler(InputHandlerBase* handler) {
  // The duplicate check also protects the enabled state: registering again would switch off a
  // handler that its group has already enabled.
  if (handler == nullptr || HasHandler(*handler)) return;
  _handlers.emplace_back(handler);
  handler->SetEnabled(false);
}

void InputHandlersGroup::UnregisterHandler(InputHandlerBase* handler) {
  std::erase_if(_handlers, [&](const Engine::Ref<InputHandlerBase>& entry) { return entry == handler || !entry; });
}

bool InputHandlersGroup::HasHandler(const InputHandlerBase& handler) const {
  return std::any_of(_handlers.begin(), _handlers.end(),
                     [&](const Engine::Ref<InputHandlerBase>& entry) { return entry == &handler; });
}

void InputHandlersGroup::ActivateGroup() {
  if (_activeGroup == this) return;
  for (InputHandlersGroup* group : AvailableHandlersGroups()) group->UpdateHandlers(group == this);
  _activationStack.emplace_back(this);
  _activeGroup = this;
}

void InputHandlersGroup::DeactivateGroup() {
  if (_activeGroup != this) return;
  UpdateHandlers(false);
  // The active group is the top of the stack, so this removes its own entry. After a first and
  // then a second group were activated, deactivating the second leaves the first on top.
  _activationStack.pop_back();
  _activeGroup = nullptr;
  if (!ReactivatePrevious || _activationStack.empty()) return;
  InputHandlersGroup* previous = _activationStack.back().Get();
  // A previous group that is gone or disabled is not brought back; its entry stays on the stack
  // and no group is active.
  if (previous == nullptr || !IsAvailable(*previous)) return;
  previous->UpdateHandlers(true);
  _activeGroup = previous;
}

void InputHandlersGroup::onEnable() {
  PruneAvailable();
  if (!IsAvailable(*this)) _availableGroups.emplace_back(this);
}

void InputHandlersGroup::onStart() {
  if (ActivateOnStart) ActivateGroup();
}

void InputHandlersGroup::onDisable() {
  std::erase_if(_availableGroups, [this](const Engine::Ref<InputHandlersGroup>& entry) { return entry == this; });
  UpdateHandlers(false);
}

void InputHandlersGroup::UpdateHandlers(bool activate) {
  // Loops over a copy, so a handler that joins or leaves the group while being switched cannot
  // invalidate the iteration.
  const std::vector<Engine::Ref<InputHandlerBase>> handlers = _handlers;
  for (const auto& handler : handlers) {
    if (InputHandlerBase* live = handler.Get()) live->SetEnabled(activate);
  }
}

void InputHandlersGroup::PruneAvailable() {
  std::erase_if(_availableGroups, [](const Engine::Ref<InputHandlersGroup>& entry) { return !entry; });
}

}  // namespace Orvane::Inputs
