/*
 * Owns a list of actions, hands out references and pointers into it, and switches the actions on
 * and off as a group. Changes to the list first pass through `RequireDisabled`, so its shape stays
 * fixed while the map or one of its actions is enabled. Lookups accept a name or an identifier,
 * and both are kept unique within the map as actions are added.
 */
#include "engine/input/input_action_map.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/log.h"

namespace Engine {

InputActionMap::InputActionMap(std::string name, InputId id) : Object(std::move(name)), _id(id) {
  // The message reads `Name()` because the parameter has already been moved into the base.
  if (_id.IsEmpty()) throw ArgumentOutOfRangeError("The action map '" + Name() + "' needs an identifier.");
}

InputActionMap::InputActionMap(const InputActionMap& other) : Object(other), _id(other._id) {
  // Each action is rebuilt with this map as its owner. `_enabled` is not copied, so it keeps its
  // default of false.
  for (const auto& action : other._actions)
    _actions.push_back(std::unique_ptr<InputAction>(new InputAction(*this, *action)));
}

InputActionMap::~InputActionMap() = default;

InputAction& InputActionMap::AddAction(std::string name, InputActionType type, InputId id) {
  RequireDisabled("adding actions");
  RequireFreeActionName(name, nullptr);
  if (id.IsEmpty()) throw ArgumentOutOfRangeError("The input action '" + name + "' needs an identifier.");
  if (std::ranges::any_of(_actions, [&](const auto& action) { return action->Id() == id; }))
    throw InvalidOperationError("The action map '" + Name() + "' already has an action with the identifier " +
                                id.ToString() + ".");
  // The list holds pointers, so the returned reference stays valid when later additions make the
  // vector grow.
  _actions.push_back(std::unique_ptr<InputAction>(new InputAction(*this, std::move(name), type, id)));
  return *_actions.back();
}

void InputActionMap::RemoveAction(const InputAction& action) {
  // Matched by address: the same action in a copy of this map has an equal name and identifier but
  // is still refused.
  auto found = std::ranges::find_if(_actions, [&](const auto& own) { return own.get() == &action; });
  if (found == _actions.end())
    throw ArgumentOutOfRangeError("The input action '" + action.Name() + "' is not in the action map '" + Name() +
                                  "'.");
  RequireDisabled("removing actions");
  _actions.erase(found);
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
  for (const auto& action : _actions) {
    // Name and identifier are tested together per action, so an earlier identifier match wins over
    // a later name match.
    if (MatchesNameOrId(action->Name(), action->Id(), nameOrId)) return action.get();
  }
  if (throwIfNotFound)
    throw ArgumentOutOfRangeError("The action map '" + Name() + "' has no action '" + std::string(nameOrId) + "'.");
  return nullptr;
}

void InputActionMap::Enable() {
  // Set before the loop, so `AddAction` and `RemoveAction` refuse to change the list being walked.
  // An empty map counts as enabled too.
  _enabled = true;
  for (const auto& action : _actions) action->Enable();
}

void InputActionMap::Disable() {
  _enabled = false;
  // By index: a cancel callback may remove actions once every action is disabled.
  for (std::size_t i = 0; i < _actions.size(); ++i) _actions[i]->Disable();
}

bool InputActionMap::IsEnabled() const {
  return _enabled || std::ranges::any_of(_actions, [](const auto& action) { return action->IsEnabled(); });
}

void InputActionMap::DestroyNow() {
  Log::Warning("The action map '" + Name() + "' cannot be destroyed on its own: it lives as long as its owner.");
}

// Passing null for `except` checks the name against the whole list; otherwise that one action is
// skipped, so its own name does not clash with itself.
void InputActionMap::RequireFreeActionName(std::string_view name, const InputAction* except) const {
  if (name.empty()) throw ArgumentOutOfRangeError("An input action of the action map '" + Name() + "' needs a name.");
  for (const auto& action : _actions) {
    if (action.get() != except && action->Name() == name)
      throw InvalidOperationError("The action map '" + Name() + "' already has an action named '" + std::string(name) +
                                  "'.");
  }
}

void InputActionMap::RequireDisabled(std::string_view change) const {
  if (IsEnabled())
    throw InvalidOperationError("The action map '" + Name() + "' is enabled: disable it before " + std::string(change) +
                                ".");
}

void InputActionMap::Retire() {
  // Disabling comes first, so actions in progress are canceled before the map is marked destroyed.
  Disable();
  MarkDestroyed();
}

}  // namespace Engine
