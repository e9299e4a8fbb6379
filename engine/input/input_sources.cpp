/*
 * Feeds device reports into the current input system. Each call checks its arguments, wraps them
 * in an event and posts it, so a refused call throws before anything is posted. The helpers return
 * the value they checked, which lets the checks sit inside the event's initializer. `Reset` is the
 * exception: it posts no event here and calls the system directly.
 */
#include "engine/input/input_sources.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/unicode_text.h"
#include "engine/input/controller_limits.h"
#include "engine/input/input_system.h"

namespace Engine {
namespace {

void Post(InputEvent event) { InputSystem::Current().Post(std::move(event)); }

// Controller buttons are valid key codes but do not say which controller they belong to, so they
// must come through `PressControllerButton` with a slot.
KeyCode RequireKeyboardOrMouseKey(KeyCode key) {
  if (!IsValidKeyCode(key) || key == KeyCode::None || IsControllerButton(key))
    throw ArgumentOutOfRangeError("Key code " + std::to_string(static_cast<int>(key)) +
                                  " is not a keyboard key or mouse button: controller buttons are fed per slot.");
  return key;
}

// Refuses NaN and infinities in either component; `what` only names the value in the message.
Vector2 RequireFinite(Vector2 value, const char* what) {
  if (!std::isfinite(value.x) || !std::isfinite(value.y))
    throw ArgumentOutOfRangeError(std::string("The ") + what + " must be finite.");
  return value;
}

int RequireSlot(int slot) {
  if (slot < 0 || slot >= MaxControllers)
    throw ArgumentOutOfRangeError("Controller slot " + std::to_string(slot) + " does not exist: slots are 0 to " +
                                  std::to_string(MaxControllers - 1) + ".");
  return slot;
}

int RequireButton(int button) {
  // Called for its check alone: the key it returns is dropped, because the event carries the
  // button number and the slot.
  ControllerButtonKey(button);  // throws for a button that does not exist
  return button;
}

}  // namespace

void InputSources::PressKey(KeyCode key) { Post(InputEvents::Key{RequireKeyboardOrMouseKey(key), true}); }

void InputSources::ReleaseKey(KeyCode key) { Post(InputEvents::Key{RequireKeyboardOrMouseKey(key), false}); }

void InputSources::MoveMouse(Vector2 position) {
  Post(InputEvents::MouseMove{RequireFinite(position, "mouse position")});
}

// Mouse buttons travel as ordinary key events: the number becomes a key code and goes through the
// same check as a keyboard key.
void InputSources::PressMouseButton(int button) { PressKey(MouseButtonKey(button)); }

void InputSources::ReleaseMouseButton(int button) { ReleaseKey(MouseButtonKey(button)); }

void InputSources::Scroll(Vector2 delta) { Post(InputEvents::Scroll{RequireFinite(delta, "scroll delta")}); }

// Only the position is checked; the finger number is passed on as given. Begin, move and end
// differ just in the action they post, and nothing here checks that they arrive in that order.
void InputSources::TouchBegin(int fingerId, Vector2 position) {
  Post(InputEvents::Finger{fingerId, RequireFinite(position, "touch position"), InputEvents::TouchAction::Begin});
}

void InputSources::TouchMove(int fingerId, Vector2 position) {
  Post(InputEvents::Finger{fingerId, RequireFinite(position, "touch position"), InputEvents::TouchAction::Move});
}

void InputSources::TouchEnd(int fingerId, Vector2 position) {
  Post(InputEvents::Finger{fingerId, RequireFinite(position, "touch position"), InputEvents::TouchAction::End});
}

void InputSources::SetControllerAxis(int slot, int axis, float value) {
  if (axis < 0 || axis >= ControllerAxisCount)
    throw ArgumentOutOfRangeError("Controller axis " + std::to_string(axis) + " does not exist: axes are 0 to " +
                                  std::to_string(ControllerAxisCount - 1) + ".");
  // Must come before the clamp below, which would let NaN through because its comparisons with NaN
  // are false.
  if (!std::isfinite(value)) throw ArgumentOutOfRangeError("A controller axis value must be finite.");
  // Finite values beyond the range are pulled in rather than refused: 1.2 is posted as 1.
  Post(InputEvents::ControllerAxis{RequireSlot(slot), axis, std::clamp(value, -1.0f, 1.0f)});
}

void InputSources::PressControllerButton(int slot, int button) {
  Post(InputEvents::ControllerButton{RequireSlot(slot), RequireButton(button), true});
}

void InputSources::ReleaseControllerButton(int slot, int button) {
  Post(InputEvents::ControllerButton{RequireSlot(slot), RequireButton(button), false});
}

void InputSources::ConnectController(int slot, std::string name) {
  // Gives a controller without a usable name a readable one, so a connection event does not carry
  // a blank name.
  if (IsBlank(name)) name = "Unnamed Controller";
  Post(InputEvents::ControllerConnection{RequireSlot(slot), true, std::move(name)});
}

void InputSources::DisconnectController(int slot) {
  // The name is left empty: the slot alone tells which controller went.
  Post(InputEvents::ControllerConnection{RequireSlot(slot), false, {}});
}

void InputSources::Reset() { InputSystem::Current().ReleaseAll(); }

}  // namespace Engine
