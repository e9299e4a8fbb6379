#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/events/callback_list.h"
#include "engine/input/input_action_callback_context.h"
#include "engine/input/input_action_phase.h"
#include "engine/input/input_action_type.h"
#include "engine/input/input_binding.h"
#include "engine/input/input_id.h"
#include "engine/input/input_state.h"
#include "engine/input/input_value_kind.h"

namespace Engine {

class InputActionMap;

/// A named thing the player does ("Fire", "Move"), driven by its bindings and reported through
/// its callbacks. Made and owned by an action map (`InputActionMap::AddAction`); valid as long
/// as the map holds it.
///
/// An enabled action is evaluated at the start of each frame, after the input state moved on;
/// its callbacks run then. When several bindings act at once, the one furthest from rest counts.
/// A button held when its action is enabled does not count as a press until it is pressed again;
/// a value action already away from rest is started and performed in the next frame. An
/// exception escaping a callback is logged as an error and the action goes on.
class InputAction {
 public:
  /// How far a button action's control must be pushed to count as pressed.
  static constexpr float PressPoint = 0.5f;

  ~InputAction();
  InputAction(const InputAction&) = delete;
  InputAction& operator=(const InputAction&) = delete;

  const std::string& Name() const { return _name; }
  /// A name another action of the map has, or an empty one, throws InvalidOperationError.
  void SetName(std::string name);
  const InputId& Id() const { return _id; }
  InputActionType Type() const { return _type; }
  InputActionMap& Map() const { return *_map; }

  /// Adds a control. Refused with InvalidOperationError while the action is enabled, and for a
  /// binding whose value kind differs from the bindings the action already has.
  void AddBinding(InputBinding binding);
  const std::vector<InputBinding>& Bindings() const { return _bindings; }
  /// Vector2 when its bindings give vectors; Scalar otherwise (also without bindings).
  InputValueKind ValueKind() const;

  /// Starts evaluating the action from the next frame on. Nothing happens if it is enabled already.
  void Enable();
  /// Stops evaluating it; an action in progress (started or performed) is canceled first.
  void Disable();
  bool IsEnabled() const { return _registration != 0; }
  /// Disabled while not enabled.
  InputActionPhase Phase() const { return IsEnabled() ? _phase : InputActionPhase::Disabled; }

  CallbackList<const InputActionCallbackContext&> Started;
  CallbackList<const InputActionCallbackContext&> Performed;
  CallbackList<const InputActionCallbackContext&> Canceled;

 private:
  friend class InputActionMap;
  friend class EnabledActions;

  InputAction(InputActionMap& map, std::string name, InputActionType type, InputId id);
  /// A disabled copy of the source's name, identifier, type and bindings, without callbacks.
  InputAction(InputActionMap& map, const InputAction& source);

  /// Reads the bindings in this frame's state and runs the callbacks that follows.
  void Update(const InputState& state);
  void UpdateButton(Vector2 value);
  void UpdateValue(Vector2 value);
  void UpdatePassThrough(Vector2 value);
  Vector2 ReadBindings(const InputState& state) const;
  bool IsInProgress() const;
  /// Runs the callbacks in the phase. Returns false when the action was disabled, re-enabled or
  /// removed by them, after which this action must not be touched again.
  bool Raise(const CallbackList<const InputActionCallbackContext&>& callbacks, InputActionPhase phase, Vector2 value);

  InputActionMap* _map;
  std::string _name;
  InputId _id;
  InputActionType _type;
  std::vector<InputBinding> _bindings;
  std::uint64_t _registration = 0;  // non-zero while enabled, new at each enabling
  InputActionPhase _phase = InputActionPhase::Waiting;
  Vector2 _value{0.0f, 0.0f};
  bool _pressed = false;
};

}  // namespace Engine
