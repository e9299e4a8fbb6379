#pragma once

#include <string>
#include <variant>

#include "engine/input/key_code.h"
#include "engine/math/vector.h"

namespace Engine {

/// What the devices reported between two frames, in the order reported. `InputSources` makes these
/// and the input system turns them into the next frame's state.
namespace InputEvents {

/// A keyboard key or mouse button went down or up.
struct Key {
  KeyCode Code = KeyCode::None;
  bool Pressed = false;
};
/// Screen pixels, y up.
struct MouseMove {
  Vector2 Position{0.0f, 0.0f};
};
struct Scroll {
  Vector2 Delta{0.0f, 0.0f};
};
enum class TouchAction { Begin, Move, End };
struct Finger {
  int FingerId = 0;
  Vector2 Position{0.0f, 0.0f};
  TouchAction Action = TouchAction::Begin;
};
struct ControllerAxis {
  int Slot = 0;
  int Axis = 0;
  float Value = 0.0f;
};
struct ControllerButton {
  int Slot = 0;
  int Button = 0;
  bool Pressed = false;
};
/// A controller was plugged into the slot (with its name) or removed from it.
struct ControllerConnection {
  int Slot = 0;
  bool Connected = false;
  std::string Name;
};
/// Everything held lets go at once (the window lost focus, or the app resets input).
struct ReleaseAll {};

}  // namespace InputEvents

using InputEvent = std::variant<InputEvents::Key, InputEvents::MouseMove, InputEvents::Scroll, InputEvents::Finger,
                                InputEvents::ControllerAxis, InputEvents::ControllerButton,
                                InputEvents::ControllerConnection, InputEvents::ReleaseAll>;

}  // namespace Engine
