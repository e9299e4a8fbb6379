/*
 * Answers game code's questions about input by passing them to the current input system. Keys,
 * mouse, touches and controller names come from its input state, named axes and buttons from its
 * axes object. Nothing is stored here. Key names and mouse button numbers are first turned into a
 * KeyCode and then take the same path as a KeyCode argument.
 */
#include "engine/input/input.h"

#include <string>

#include "engine/core/errors.h"
#include "engine/input/input_system.h"

namespace Engine {
namespace {

const InputState& State() { return InputSystem::Current().State(); }

// Throws for an unknown name, so that a misspelled key does not pass for one that is never
// pressed.
KeyCode NamedKey(std::string_view name) {
  if (std::optional<KeyCode> key = ParseKeyCode(name)) return *key;
  throw ArgumentOutOfRangeError("'" + std::string(name) + "' is not the name of a key.");
}

}  // namespace

bool Input::GetKey(KeyCode key) { return State().IsHeld(key); }

bool Input::GetKeyDown(KeyCode key) { return State().WentDown(key); }

bool Input::GetKeyUp(KeyCode key) { return State().WentUp(key); }

bool Input::GetKey(std::string_view name) { return GetKey(NamedKey(name)); }

bool Input::GetKeyDown(std::string_view name) { return GetKeyDown(NamedKey(name)); }

bool Input::GetKeyUp(std::string_view name) { return GetKeyUp(NamedKey(name)); }

bool Input::AnyKey() { return State().AnyHeld(); }

bool Input::AnyKeyDown() { return State().AnyWentDown(); }

bool Input::GetMouseButton(int button) { return GetKey(MouseButtonKey(button)); }

bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseButtonKey(button)); }

bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseButtonKey(button)); }

Vector3 Input::MousePosition() {
  const Vector2 position = State().MousePosition();
  return {position.x, position.y, 0.0f};
}

Vector2 Input::MouseScrollDelta() { return State().ScrollDelta(); }

// Returns a copy, so the caller's list stays as it was when the state moves on to the next frame.
std::vector<Touch> Input::Touches() { return State().Touches(); }

int Input::TouchCount() { return static_cast<int>(State().Touches().size()); }

Touch Input::GetTouch(int index) {
  const std::vector<Touch>& touches = State().Touches();
  // The size is cast to int to keep the comparison signed. With two touches, 0 and 1 pass while -1
  // and 2 throw; with none, every index throws.
  if (index < 0 || index >= static_cast<int>(touches.size()))
    throw ArgumentOutOfRangeError("Touch " + std::to_string(index) +
                                  " does not exist: " + std::to_string(touches.size()) + " fingers are on the screen.");
  return touches[index];
}

float Input::GetAxis(std::string_view name) { return InputSystem::Current().Axes().Axis(name); }

float Input::GetAxisRaw(std::string_view name) { return InputSystem::Current().Axes().AxisRaw(name); }

bool Input::GetButton(std::string_view name) { return InputSystem::Current().Axes().Button(name); }

bool Input::GetButtonDown(std::string_view name) { return InputSystem::Current().Axes().ButtonDown(name); }

bool Input::GetButtonUp(std::string_view name) { return InputSystem::Current().Axes().ButtonUp(name); }

// Gives a reference, so a caller who wants the old table after SetAxisTable must copy it first.
const InputAxisTable& Input::AxisTable() { return InputSystem::Current().Axes().Table(); }

void Input::SetAxisTable(InputAxisTable table) { InputSystem::Current().SetAxisTable(std::move(table)); }

std::vector<std::string> Input::GetJoystickNames() { return State().ControllerNames(); }

}  // namespace Engine
