#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/controller_limits.h"
#include "engine/input/input_event.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/math/vector.h"

namespace Engine {

/// What the devices look like in one frame: held keys and what changed since the frame before,
/// the mouse, the fingers on the screen and the controllers. It is constant within a frame;
/// `AdvanceFrame` moves it on by the events that arrived since.
///
/// No change is lost between frames: each key, controller button and finger changes at most once
/// per frame, so a press and release that arrive together show as down in one frame and up in the
/// next, and a touch that begins and ends together is seen as Began, then Ended.
class InputState {
 public:
  /// Starts the next frame and applies the events in order. Returns the events that wait for the
  /// frame after (those that would change a key, button or finger a second time), in order.
  std::vector<InputEvent> AdvanceFrame(std::vector<InputEvent> events);

  bool IsHeld(KeyCode key) const { return _held[Index(key)]; }
  bool WentDown(KeyCode key) const { return _held[Index(key)] && !_heldBefore[Index(key)]; }
  bool WentUp(KeyCode key) const { return !_held[Index(key)] && _heldBefore[Index(key)]; }
  bool AnyHeld() const { return _held.any(); }
  bool AnyWentDown() const { return (_held & ~_heldBefore).any(); }

  /// Screen pixels, y up; stays where it was last reported.
  Vector2 MousePosition() const { return _mouse; }
  /// Pixels moved since the previous frame; the first position reported moves nothing.
  Vector2 MouseDelta() const { return _mouse - _mouseBefore; }
  /// Scrolled this frame (y: away from the player is positive).
  Vector2 ScrollDelta() const { return _scroll; }

  /// Fingers on the screen, in the order they touched down, with those that ended this frame.
  const std::vector<Touch>& Touches() const { return _touches; }

  /// Slots up to the highest ever connected.
  int ControllerSlotCount() const { return static_cast<int>(_controllers.size()); }
  /// The axis of the controller in the slot, in [-1, 1]; 0 when no controller is there.
  float ControllerAxis(int slot, int axis) const;
  /// One entry per slot up to the highest ever connected; empty for a slot with nothing in it.
  std::vector<std::string> ControllerNames() const;

 private:
  struct Controller {
    bool Connected = false;
    std::string Name;
    std::array<float, ControllerAxisCount> Axes{};
    std::bitset<ControllerButtonCount> Buttons;
    std::bitset<ControllerButtonCount> ButtonsBefore;
  };
  struct TrackedTouch {
    Touch Public;
    Vector2 PositionBefore{0.0f, 0.0f};
  };
  /// The thing an event changes (a key, a finger, a controller slot), for keeping its events in order.
  using Subject = std::pair<int, int>;

  static int Index(KeyCode key);
  void BeginNextFrame();
  /// False when the event must wait for the next frame.
  bool Apply(const InputEvent& event);
  bool Apply(const InputEvents::Key& event);
  bool Apply(const InputEvents::MouseMove& event);
  bool Apply(const InputEvents::Scroll& event);
  bool Apply(const InputEvents::Finger& event);
  bool Apply(const InputEvents::ControllerAxis& event);
  bool Apply(const InputEvents::ControllerButton& event);
  bool Apply(const InputEvents::ControllerConnection& event);
  bool Apply(const InputEvents::ReleaseAll& event);
  /// Nothing for events that never wait (mouse movement and scrolling).
  static std::optional<Subject> SubjectOf(const InputEvent& event);
  TrackedTouch* FindTouch(int fingerId);
  Controller* ConnectedController(int slot);
  void ReleaseController(Controller& controller);
  void UpdateControllerKeys();
  void PublishTouches();

  std::bitset<KeyCodeCount> _held;
  std::bitset<KeyCodeCount> _heldBefore;
  Vector2 _mouse{0.0f, 0.0f};
  Vector2 _mouseBefore{0.0f, 0.0f};
  bool _mouseKnown = false;
  Vector2 _scroll{0.0f, 0.0f};
  std::vector<TrackedTouch> _tracked;
  std::vector<Touch> _touches;
  std::vector<Controller> _controllers;
  /// Subjects with an event held back this frame: their later events wait too, to keep their order.
  std::set<Subject> _waiting;
};

}  // namespace Engine
