#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/events/callback_list.h"
#include "engine/events/listener_subscription.h"
#include "engine/input/input_action_map.h"
#include "engine/scene/component.h"
#include "framework/inputs/named_event.h"

namespace Orvane::Inputs {

/// Owns one action map: switches it on and off and connects its actions' started, performed and
/// canceled callbacks to the events of the three lists (matched by action name or identifier).
///
/// A handler stays active across scene loads until deactivated; a destroyed handler releases its
/// map first (disconnects its events and disables the map), so no callback outlives it.
class ActionMapHandlerBase : public Engine::Component {
 public:
  static constexpr std::string_view StartedSuffix = " Started";
  static constexpr std::string_view PerformedSuffix = " Performed";
  static constexpr std::string_view CanceledSuffix = " Canceled";

  /// The handlers whose map this code enabled, in the order of activation.
  static std::vector<ActionMapHandlerBase*> ActiveHandlers();
  /// Deactivates every active handler, the most recent first.
  static void DeactivateAllHandlers();

  bool ActivateOnStart = false;
  /// Stored for content; no operation reads it.
  bool DeactivatePreviousOnActivate = false;
  /// Stored for content; no operation reads it.
  bool ActivatePreviousOnDeactivate = false;
  /// Connect the event lists while the map is enabled.
  bool UseEvents = true;
  std::vector<NamedEvent> ActionStartedEvents;
  std::vector<NamedEvent> ActionPerformedEvents;
  std::vector<NamedEvent> ActionCanceledEvents;

  /// The handler's map, or null.
  virtual Engine::InputActionMap* ActionMap() = 0;

  /// Enables the map and connects the events; nothing happens while the map is enabled already
  /// (also by another handler). A handler without a map logs that once and does nothing.
  void ActivateInput();
  /// Disables the map and disconnects the events; nothing happens while the map is disabled.
  void DeactivateInput();

 protected:
  ActionMapHandlerBase() = default;
  /// A copy has the same configuration and is not active.
  ActionMapHandlerBase(const ActionMapHandlerBase& other);

  void onStart() override;
  void onDestroy() override;
  /// Brings the event lists in step with the map's actions: one entry per action and list.
  void onValidate() override;

 private:
  enum class CallbackKind { Started, Performed, Canceled };
  using EventList = std::vector<NamedEvent> ActionMapHandlerBase::*;

  static EventList ListOf(CallbackKind kind);
  static Engine::CallbackList<const Engine::InputActionCallbackContext&>& CallbacksOf(Engine::InputAction& action,
                                                                                      CallbackKind kind);
  static NamedEvent* FindEntry(std::vector<NamedEvent>& list, const Engine::InputAction& action);

  void SubscribeEvents();
  void UnsubscribeEvents();
  void UpdateEvents();
  void UpdateEventsList(std::vector<NamedEvent>& list, std::string_view eventTypeString);
  bool IsActive() const;
  void RemoveFromActive();

  static inline std::vector<Engine::Ref<ActionMapHandlerBase>> _activeHandlers;

  /// The callbacks connected to the map's actions; an action removed since took its own with it.
  std::vector<Engine::ListenerSubscription> _subscriptions;
  bool _missingMapLogged = false;
};

}  // namespace Orvane::Inputs
