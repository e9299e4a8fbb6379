#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/input/input_action.h"
#include "engine/input/input_id.h"

namespace Engine {

/// A named group of actions switched on and off together (the controls of a menu, of play). Maps
/// live in an input action asset (`InputActionAsset::AddActionMap`) or, defined inline, in the
/// component that holds one; they cannot be destroyed on their own. A map freed with its
/// component (or at the end of the run) stops its actions without running their callbacks; a
/// destroyed asset disables its maps first, canceling what is in progress.
class InputActionMap : public Object {
 public:
  /// An identifier that is empty throws ArgumentOutOfRangeError.
  explicit InputActionMap(std::string name = {}, InputId id = InputId::New());
  /// A disabled copy with the same name, identifier, actions and bindings, and no callbacks.
  InputActionMap(const InputActionMap& other);
  ~InputActionMap() override;

  const InputId& Id() const { return _id; }

  /// Adds an action after the others. Refused with InvalidOperationError while the map is
  /// enabled and for a name or identifier another action of the map has; an empty name or
  /// identifier throws ArgumentOutOfRangeError.
  InputAction& AddAction(std::string name, InputActionType type = InputActionType::Button, InputId id = InputId::New());
  /// Removes and frees the action (refused with InvalidOperationError while the map is enabled).
  /// An action of another map throws ArgumentOutOfRangeError.
  void RemoveAction(const InputAction& action);
  const std::vector<std::unique_ptr<InputAction>>& Actions() const { return _actions; }
  /// The first action whose name is `nameOrId` or whose identifier it spells; null when there is
  /// none, or ArgumentOutOfRangeError naming it when asked to throw.
  InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;

  /// Enables every action.
  void Enable();
  /// Disables every action, canceling those in progress.
  void Disable();
  /// From `Enable` to `Disable`, and while any of its actions is enabled on its own.
  bool IsEnabled() const;

 protected:
  /// Refused with a warning: a map lives as long as its asset or component.
  void DestroyNow() override;

 private:
  friend class InputAction;
  friend class InputActionAsset;

  void RequireFreeActionName(std::string_view name, const InputAction* except) const;
  void RequireDisabled(std::string_view change) const;
  /// Disables the map and marks it destroyed, as its asset goes.
  void Retire();

  InputId _id;
  bool _enabled = false;
  std::vector<std::unique_ptr<InputAction>> _actions;
};

}  // namespace Engine
