#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Orvane::Inputs {

class InputHandlerBase;

/// Switches a set of input handlers on and off together, so that one context of the game (a menu,
/// play) listens at a time. At most one group is active; activating one disables the handlers of
/// every other enabled group. A process-wide stack remembers the activations so that a group can
/// hand control back to the one before it.
///
/// The registries hold references only: groups of a finished run read as gone, and a new run sees
/// none of them as available or active.
class InputHandlersGroup : public Engine::Component {
 public:
  InputHandlersGroup() = default;
  /// A copy starts with no handlers: the copied handlers register with it themselves.
  InputHandlersGroup(const InputHandlersGroup& other);

  bool ActivateOnStart = false;
  /// When this group is deactivated, hand control back to the group below it on the stack.
  bool ReactivatePrevious = false;

  /// The groups whose component is enabled, in the order they were enabled.
  static std::vector<InputHandlersGroup*> AvailableHandlersGroups();
  static bool IsAvailable(const InputHandlersGroup& group);
  /// The active group, or null.
  static InputHandlersGroup* ActiveGroup() { return _activeGroup.Get(); }
  /// The activations, oldest first; a group may appear more than once, a gone one reads null.
  static const std::vector<Engine::Ref<InputHandlersGroup>>& ActivationStack() { return _activationStack; }
  /// Forgets every activation; no handler is enabled or disabled.
  static void ClearActivationStack();

  /// Adds the handler once and disables it; null and registered handlers change nothing.
  void RegisterHandler(InputHandlerBase* handler);
  /// Removes the handler, leaving its enabled state as it is.
  void UnregisterHandler(InputHandlerBase* handler);
  bool HasHandler(const InputHandlerBase& handler) const;

  /// Enables this group's handlers, disables those of every other available group, and pushes
  /// this group. Nothing happens when it is active already.
  void ActivateGroup();
  /// Disables this group's handlers and pops it; with `ReactivatePrevious`, the group below becomes
  /// active again if it is available. Nothing happens unless this group is active.
  void DeactivateGroup();

 protected:
  void onEnable() override;
  void onStart() override;
  void onDisable() override;

 private:
  void UpdateHandlers(bool activate);
  static void PruneAvailable();

  static inline std::vector<Engine::Ref<InputHandlersGroup>> _availableGroups;
  static inline Engine::Ref<InputHandlersGroup> _activeGroup;
  static inline std::vector<Engine::Ref<InputHandlersGroup>> _activationStack;

  std::vector<Engine::Ref<InputHandlerBase>> _handlers;
};

}  // namespace Orvane::Inputs
