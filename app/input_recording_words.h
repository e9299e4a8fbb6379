#pragma once

#include <string_view>

// The words of the recording format, shared by its writer and its reader.
namespace App::InputRecordingWords {

inline constexpr std::string_view Magic = "towerblaze-input";
inline constexpr std::string_view Game = "game";
inline constexpr std::string_view Seed = "seed";
inline constexpr std::string_view Screen = "screen";
inline constexpr std::string_view End = "end";

inline constexpr std::string_view KeyDown = "key-down";
inline constexpr std::string_view KeyUp = "key-up";
inline constexpr std::string_view MouseMove = "mouse-move";
inline constexpr std::string_view Scroll = "scroll";
inline constexpr std::string_view TouchBegin = "touch-begin";
inline constexpr std::string_view TouchMove = "touch-move";
inline constexpr std::string_view TouchEnd = "touch-end";
inline constexpr std::string_view ControllerAxis = "controller-axis";
inline constexpr std::string_view ControllerDown = "controller-down";
inline constexpr std::string_view ControllerUp = "controller-up";
inline constexpr std::string_view ControllerConnect = "controller-connect";
inline constexpr std::string_view ControllerDisconnect = "controller-disconnect";
inline constexpr std::string_view ReleaseAll = "release-all";

inline constexpr std::string_view CheckMenus = "check-menus";
inline constexpr std::string_view CheckText = "check-text";

/// Starts an escape in a controller name or a check: "\\" for itself, "\xHH" for a control
/// character and, in a check's quoted text, "\"" for the quote.
inline constexpr char Escape = '\\';
/// Encloses a check's path and text.
inline constexpr char Quote = '"';

}  // namespace App::InputRecordingWords
