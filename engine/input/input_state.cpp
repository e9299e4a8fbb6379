/*
 * Turns queued events into one fixed picture of the devices per frame. `AdvanceFrame` first makes
 * the current state the previous one, then offers the events to the matching `Apply` overloads,
 * and last derives the controller key codes and the public touch list. An `Apply` that returns
 * false has changed nothing; its event goes back to the caller, who must pass it in again ahead of
 * newer ones.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <string>

#include "engine/core/errors.h"

namespace Engine {
namespace {

bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

/// Events of one key, one finger or one controller slot are kept in order among themselves.
struct SubjectVisitor {
  // The kind goes first in the pair so that key 3, finger 3 and slot 3 stay distinct. A slot's
  // axes, buttons and connection share one subject, so a held-back button release also holds back
  // that slot's later axis readings.
  enum Kind : int { KeySubject, FingerSubject, SlotSubject };
  using Result = std::optional<std::pair<int, int>>;

  Result operator()(const InputEvents::Key& e) const { return std::pair{KeySubject, static_cast<int>(e.Code)}; }
  Result operator()(const InputEvents::Finger& e) const { return std::pair{FingerSubject, e.FingerId}; }
  Result operator()(const InputEvents::ControllerAxis& e) const { return std::pair{SlotSubject, e.Slot}; }
  Result operator()(const InputEvents::ControllerButton& e) const { return std::pair{SlotSubject, e.Slot}; }
  Result operator()(const InputEvents::ControllerConnection& e) const { return std::pair{SlotSubject, e.Slot}; }
  Result operator()(const auto&) const { return std::nullopt; }
};

}  // namespace

std::vector<InputEvent> InputState::AdvanceFrame(std::vector<InputEvent> events) {
  BeginNextFrame();
  std::vector<InputEvent> later;
  for (InputEvent& event : events) {
    const std::optional<Subject> subject = SubjectOf(event);
    // The `_waiting` test keeps a later event from overtaking one held back. Take a finger's
    // Begin, End, Begin in one batch: End waits because the touch is new, and without the test the
    // second Begin would be applied at once as a move.
    if (!(subject && _waiting.contains(*subject)) && Apply(event)) continue;
    if (subject) _waiting.insert(*subject);
    later.push_back(std::move(event));
  }
  UpdateControllerKeys();
  PublishTouches();
  return later;
}

float InputState::ControllerAxis(int slot, int axis) const {
  // The axis is checked before the slot, so a bad axis throws even when no controller is there.
  if (axis < 0 || axis >= ControllerAxisCount)
    throw ArgumentOutOfRangeError("Controller axis " + std::to_string(axis) + " does not exist.");
  if (slot < 0 || slot >= ControllerSlotCount() || !_controllers[slot].Connected) return 0.0f;
  return _controllers[slot].Axes[axis];
}

std::vector<std::string> InputState::ControllerNames() const {
  std::vector<std::string> names;
  names.reserve(_controllers.size());
  for (const Controller& controller : _controllers) names.push_back(controller.Connected ? controller.Name : "");
  return names;
}

int InputState::Index(KeyCode key) {
  if (!IsValidKeyCode(key))
    throw ArgumentOutOfRangeError("Key code " + std::to_string(static_cast<int>(key)) + " does not exist.");
  return static_cast<int>(key);
}

// Must run before the frame's events are applied: with both copies equal, a later difference means
// a change made this frame. Touches that ended are erased here rather than when they lift, which
// keeps them visible for one frame.
void InputState::BeginNextFrame() {
  _heldBefore = _held;
  _mouseBefore = _mouse;
  _scroll = {0.0f, 0.0f};
  std::erase_if(_tracked, [](const TrackedTouch& touch) { return IsOver(touch.Public.Phase); });
  for (TrackedTouch& touch : _tracked) {
    touch.PositionBefore = touch.Public.Position;
    touch.Public.DeltaPosition = {0.0f, 0.0f};
    touch.Public.Phase = TouchPhase::Stationary;
  }
  for (Controller& controller : _controllers) controller.ButtonsBefore = controller.Buttons;
  _waiting = {};
}

bool InputState::Apply(const InputEvent& event) {
  return std::visit([this](const auto& e) { return Apply(e); }, event);
}

bool InputState::Apply(const InputEvents::Key& event) {
  const int index = Index(event.Code);
  // For a key that was up, a press passes, and a release after it finds the two bits unequal and
  // waits. Repeating the previous frame's state leaves the bits equal, so the frame's one change
  // is still available.
  if (_held[index] != _heldBefore[index]) return false;
  _held[index] = event.Pressed;
  return true;
}

bool InputState::Apply(const InputEvents::MouseMove& event) {
  if (!_mouseKnown) _mouseBefore = event.Position;
  _mouseKnown = true;
  _mouse = event.Position;
  return true;
}

bool InputState::Apply(const InputEvents::Scroll& event) {
  _scroll += event.Delta;
  return true;
}

bool InputState::Apply(const InputEvents::Finger& event) {
  TrackedTouch* touch = FindTouch(event.FingerId);
  if (touch == nullptr) {
    if (event.Action == InputEvents::TouchAction::Begin)
      _tracked.push_back({Touch{event.FingerId, event.Position, {0.0f, 0.0f}, TouchPhase::Began}, event.Position});
    return true;  // a move or lift of a finger that is not down is dropped
  }
  Touch& current = touch->Public;
  // An ended touch keeps its entry until the next frame, so a new touch-down with the same id
  // waits for it to go.
  if (IsOver(current.Phase)) return false;
  if (event.Action == InputEvents::TouchAction::End) {
    if (current.Phase == TouchPhase::Began) return false;
    current.Phase = TouchPhase::Ended;
  } else if (current.Phase != TouchPhase::Began) {
    // A second touch-down of a finger that is down is a move.
    current.Phase = event.Position != touch->PositionBefore ? TouchPhase::Moved : TouchPhase::Stationary;
  }
  current.Position = event.Position;
  // Measured from the start of the frame, not from the last event: x going 10, 13, 18 within a
  // frame gives 8.
  if (current.Phase != TouchPhase::Began) current.DeltaPosition = event.Position - touch->PositionBefore;
  return true;
}

bool InputState::Apply(const InputEvents::ControllerAxis& event) {
  if (Controller* controller = ConnectedController(event.Slot)) controller->Axes[event.Axis] = event.Value;
  return true;
}

bool InputState::Apply(const InputEvents::ControllerButton& event) {
  Controller* controller = ConnectedController(event.Slot);
  if (controller == nullptr) return true;
  if (controller->Buttons[event.Button] != controller->ButtonsBefore[event.Button]) return false;
  controller->Buttons[event.Button] = event.Pressed;
  return true;
}

bool InputState::Apply(const InputEvents::ControllerConnection& event) {
  if (event.Slot >= ControllerSlotCount()) {
    if (!event.Connected) return true;
    // Connecting slot 2 first also creates slots 0 and 1, both disconnected. The reference below
    // is taken afterwards because growing the vector may move its elements.
    _controllers.resize(event.Slot + 1);
  }
  Controller& controller = _controllers[event.Slot];
  if (event.Connected) {
    controller.Connected = true;
    controller.Name = event.Name;
    return true;
  }
  // A button pressed this frame shows as held for a frame before the controller disappears.
  if ((controller.Buttons & ~controller.ButtonsBefore).any()) return false;
  ReleaseController(controller);
  controller.Connected = false;
  controller.Name.clear();
  return true;
}

// Applies without checking for earlier changes, so it relies on coming first in the batch, as
// `InputSystem::ReleaseAll` queues it. Controller keys are skipped because `UpdateControllerKeys`
// recomputes them from the cleared buttons afterwards.
bool InputState::Apply(const InputEvents::ReleaseAll&) {
  for (KeyCode key : EnumValues<KeyCode>::Values) {
    if (!IsControllerButton(key)) _held[Index(key)] = false;
  }
  for (Controller& controller : _controllers) ReleaseController(controller);
  for (TrackedTouch& touch : _tracked) {
    if (!IsOver(touch.Public.Phase)) touch.Public.Phase = TouchPhase::Canceled;
  }
  _scroll = {0.0f, 0.0f};
  return true;
}

std::optional<InputState::Subject> InputState::SubjectOf(const InputEvent& event) {
  return std::visit(SubjectVisitor{}, event);
}

InputState::TrackedTouch* InputState::FindTouch(int fingerId) {
  auto found = std::ranges::find_if(_tracked, [&](const TrackedTouch& t) { return t.Public.FingerId == fingerId; });
  return found == _tracked.end() ? nullptr : &*found;
}

InputState::Controller* InputState::ConnectedController(int slot) {
  if (slot < 0 || slot >= ControllerSlotCount() || !_controllers[slot].Connected) return nullptr;
  return &_controllers[slot];
}

void InputState::ReleaseController(Controller& controller) {
  controller.Axes.fill(0.0f);
  controller.Buttons.reset();
}

// A key stands for its button on all controllers together: with button 3 down on slots 0 and 1,
// letting go on one leaves the key held, without an "Up".
void InputState::UpdateControllerKeys() {
  for (int button = 0; button < ControllerButtonCount; ++button) {
    const bool held = std::ranges::any_of(
        _controllers, [&](const Controller& controller) { return controller.Connected && controller.Buttons[button]; });
    _held[Index(ControllerButtonKey(button))] = held;
  }
}

void InputState::PublishTouches() {
  _touches.clear();
  for (const TrackedTouch& touch : _tracked) _touches.push_back(touch.Public);
}

}  // namespace Engine
