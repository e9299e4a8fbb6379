#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/enum_values.h"

namespace Engine {

/// Keys of the keyboard, mouse buttons and controller buttons, as the input layer reports them.
/// Controller buttons read as held while that button is held on any connected controller. The
/// values are contiguous from `None` to `JoystickButton19`.
enum class KeyCode : std::int32_t {
  None = 0,
  // clang-format off
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  Space, Return, Escape, Tab, Backspace,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Mouse0, Mouse1, Mouse2, Mouse3, Mouse4, Mouse5, Mouse6,
  JoystickButton0, JoystickButton1, JoystickButton2, JoystickButton3, JoystickButton4,
  JoystickButton5, JoystickButton6, JoystickButton7, JoystickButton8, JoystickButton9,
  JoystickButton10, JoystickButton11, JoystickButton12, JoystickButton13, JoystickButton14,
  JoystickButton15, JoystickButton16, JoystickButton17, JoystickButton18, JoystickButton19,
  // clang-format on
};

/// How many key codes there are, `None` included.
inline constexpr int KeyCodeCount = static_cast<int>(KeyCode::JoystickButton19) + 1;
inline constexpr int MouseButtonCount = 7;
inline constexpr int ControllerButtonCount = 20;

/// Whether the value is one of the enumeration's (casts from stored integers may not be).
constexpr bool IsValidKeyCode(KeyCode key) {
  return static_cast<int>(key) >= 0 && static_cast<int>(key) < KeyCodeCount;
}
constexpr bool IsMouseButton(KeyCode key) { return key >= KeyCode::Mouse0 && key <= KeyCode::Mouse6; }
constexpr bool IsControllerButton(KeyCode key) {
  return key >= KeyCode::JoystickButton0 && key <= KeyCode::JoystickButton19;
}

/// `Mouse0` + button; a button outside [0, 6] throws ArgumentOutOfRangeError.
KeyCode MouseButtonKey(int button);
/// `JoystickButton0` + button; a button outside [0, 19] throws ArgumentOutOfRangeError.
KeyCode ControllerButtonKey(int button);

/// The name axis tables and content use: "a", "1", "up", "space", "left ctrl", "f1", "mouse 0",
/// "joystick button 0"; "none" for `None`. An invalid value throws ArgumentOutOfRangeError.
std::string_view KeyCodeName(KeyCode key);
/// The key with this exact name (as `KeyCodeName` gives it), or nothing.
std::optional<KeyCode> ParseKeyCode(std::string_view name);

namespace Detail {
template <std::size_t... I>
constexpr std::array<KeyCode, sizeof...(I)> AllKeyCodes(std::index_sequence<I...>) {
  return {static_cast<KeyCode>(I)...};
}
}  // namespace Detail

template <>
struct EnumValues<KeyCode> {
  static constexpr std::array Values = Detail::AllKeyCodes(std::make_index_sequence<KeyCodeCount>{});
};

}  // namespace Engine
