/*
 * Converts between key codes, button numbers and text names. One table indexed by code holds the
 * names, and the reverse lookup is built from that same table, so the two directions agree. Both
 * are built on first use and then kept for the rest of the program.
 */
#include "engine/input/key_code.h"

#include <string>
#include <unordered_map>

#include "engine/core/errors.h"

namespace Engine {
namespace {

using NameTable = std::array<std::string, KeyCodeCount>;

// Relies on the codes being contiguous from `first`: with `Mouse0` and the prefix "mouse ", the
// code three further on becomes "mouse 3".
void NameRange(NameTable& names, KeyCode first, int count, const std::string& prefix) {
  for (int i = 0; i < count; ++i) names[static_cast<int>(first) + i] = prefix + std::to_string(i);
}

// Each key code needs an entry here. One added to the enumeration without a name would keep an
// empty string, which `KeyCodeName` would return as it is.
NameTable MakeNames() {
  NameTable names;
  names[0] = "none";
  for (int i = 0; i < 26; ++i) names[static_cast<int>(KeyCode::A) + i] = std::string(1, static_cast<char>('a' + i));
  NameRange(names, KeyCode::Alpha0, 10, "");
  const std::pair<KeyCode, const char*> named[] = {
      {KeyCode::UpArrow, "up"},
      {KeyCode::DownArrow, "down"},
      {KeyCode::LeftArrow, "left"},
      {KeyCode::RightArrow, "right"},
      {KeyCode::Space, "space"},
      {KeyCode::Return, "return"},
      {KeyCode::Escape, "escape"},
      {KeyCode::Tab, "tab"},
      {KeyCode::Backspace, "backspace"},
      {KeyCode::LeftShift, "left shift"},
      {KeyCode::RightShift, "right shift"},
      {KeyCode::LeftControl, "left ctrl"},
      {KeyCode::RightControl, "right ctrl"},
      {KeyCode::LeftAlt, "left alt"},
      {KeyCode::RightAlt, "right alt"},
  };
  for (const auto& [key, name] : named) names[static_cast<int>(key)] = name;
  // Function keys count from 1 while `NameRange` counts from 0, hence their own loop: i = 0 gives
  // "f1".
  for (int i = 0; i < 12; ++i)
    names[static_cast<int>(KeyCode::F1) + i] = std::string("f").append(std::to_string(i + 1));
  NameRange(names, KeyCode::Mouse0, MouseButtonCount, "mouse ");
  NameRange(names, KeyCode::JoystickButton0, ControllerButtonCount, "joystick button ");
  return names;
}

const NameTable& Names() {
  static const NameTable names = MakeNames();
  return names;
}

// The map's keys are views into the strings of `Names()`, so that table must neither change nor go
// away while the map exists.
const std::unordered_map<std::string_view, KeyCode>& KeysByName() {
  static const auto keys = [] {
    std::unordered_map<std::string_view, KeyCode> map;
    for (KeyCode key : EnumValues<KeyCode>::Values) map.emplace(Names()[static_cast<int>(key)], key);
    return map;
  }();
  return keys;
}

}  // namespace

KeyCode MouseButtonKey(int button) {
  if (button < 0 || button >= MouseButtonCount)
    throw ArgumentOutOfRangeError("Mouse button " + std::to_string(button) + " does not exist: buttons are 0 to 6.");
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

KeyCode ControllerButtonKey(int button) {
  if (button < 0 || button >= ControllerButtonCount)
    throw ArgumentOutOfRangeError("Controller button " + std::to_string(button) +
                                  " does not exist: buttons are 0 to 19.");
  return static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + button);
}

std::string_view KeyCodeName(KeyCode key) {
  if (!IsValidKeyCode(key))
    throw ArgumentOutOfRangeError("Key code " + std::to_string(static_cast<int>(key)) + " does not exist.");
  return Names()[static_cast<int>(key)];
}

// The match is exact, case and spaces included: "left ctrl" is found, "Left Ctrl" is not.
std::optional<KeyCode> ParseKeyCode(std::string_view name) {
  auto found = KeysByName().find(name);
  if (found == KeysByName().end()) return std::nullopt;
  return found->second;
}

}  // namespace Engine
