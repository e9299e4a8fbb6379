/*
 * Maps SDL's key, mouse button, controller button and axis codes to the numbers the input layer
 * uses, giving nullopt for codes it has no place for. Keys go through several lookups in a fixed
 * order: the letter the layout prints, then named keys, then the physical position. The functions
 * keep no state, so each result depends on the arguments alone.
 */
#include "engine/platform/sdl_input_codes.h"

#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_mouse.h>

#include <algorithm>
#include <array>
#include <utility>

namespace Engine {
namespace {

// Works only while the KeyCode run counted through has consecutive values in the same order as
// SDL's: two steps from A must be C.
KeyCode Offset(KeyCode first, int steps) { return static_cast<KeyCode>(static_cast<int>(first) + steps); }

std::optional<KeyCode> LetterFromSymbol(SDL_Keycode symbol) {
  if (symbol >= SDLK_a && symbol <= SDLK_z) return Offset(KeyCode::A, symbol - SDLK_a);
  return std::nullopt;
}

std::optional<KeyCode> KeyByPosition(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return Offset(KeyCode::A, scancode - SDL_SCANCODE_A);
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return Offset(KeyCode::Alpha1, scancode - SDL_SCANCODE_1);
  // SDL places the 0 key after 9, not before 1, so it cannot be part of the run above.
  if (scancode == SDL_SCANCODE_0) return KeyCode::Alpha0;
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
    return Offset(KeyCode::F1, scancode - SDL_SCANCODE_F1);
  return std::nullopt;
}

constexpr std::array<std::pair<SDL_Scancode, KeyCode>, 16> NamedKeys{{
    {SDL_SCANCODE_UP, KeyCode::UpArrow},
    {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
    {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
    {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
    {SDL_SCANCODE_SPACE, KeyCode::Space},
    {SDL_SCANCODE_RETURN, KeyCode::Return},
    {SDL_SCANCODE_KP_ENTER, KeyCode::Return},
    {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
    {SDL_SCANCODE_TAB, KeyCode::Tab},
    {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
    {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
    {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
    {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
    {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
    {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
    {SDL_SCANCODE_RALT, KeyCode::RightAlt},
}};

std::optional<KeyCode> NamedKeyFromScancode(SDL_Scancode scancode) {
  // Searches by the first member of each pair. Both Enter keys are listed and lead to Return.
  const auto found = std::ranges::find(NamedKeys, scancode, &std::pair<SDL_Scancode, KeyCode>::first);
  if (found == NamedKeys.end()) return std::nullopt;
  return found->second;
}

// Whether the layout puts a Latin letter or another ASCII character on the key; other layouts
// (Cyrillic, Greek, ...) get their letters by position.
bool IsAsciiSymbol(SDL_Keycode symbol) { return symbol > SDLK_UNKNOWN && symbol < 0x80; }

// The largest 16-bit reading, so a stick pushed fully to the positive side gives exactly 1.
constexpr float StickRange = 32767.0f;

}  // namespace

// The printed letter wins over the position: on a French AZERTY layout the key at the US Q
// position prints a and gives A. A Cyrillic letter is neither Latin nor ASCII, so its key gives
// the Latin letter of that position.
std::optional<KeyCode> KeyFromSdl(SDL_Keycode symbol, SDL_Scancode scancode) {
  if (auto letter = LetterFromSymbol(symbol)) return letter;
  if (auto named = NamedKeyFromScancode(scancode)) return named;
  const std::optional<KeyCode> byPosition = KeyByPosition(scancode);
  const bool isLetterPosition = byPosition && *byPosition >= KeyCode::A && *byPosition <= KeyCode::Z;
  // On AZERTY the US M position prints a comma; without this check both that key and the real M
  // would read as M. Digit positions are exempt, so the key printing & there still gives Alpha1.
  if (isLetterPosition && IsAsciiSymbol(symbol)) return std::nullopt;  // another key of this layout sits there
  return byPosition;
}

// SDL counts left, middle, right as 1, 2, 3, while the input layer has right before middle: 0 for
// left, 1 for right, 2 for middle.
std::optional<int> MouseButtonFromSdl(std::uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    case SDL_BUTTON_X1:
      return 3;
    case SDL_BUTTON_X2:
      return 4;
    // SDL has no names for buttons past X2, so the next two are reached by counting on from it.
    case SDL_BUTTON_X2 + 1:
      return 5;
    case SDL_BUTTON_X2 + 2:
      return 6;
    default:
      return std::nullopt;
  }
}

std::optional<int> ControllerButtonFromSdl(std::uint8_t sdlButton) {
  // Built at compile time and indexed by SDL's button number. An entry left out of the list would
  // stay 0 and read as button A, so every index below the touchpad's needs its line.
  constexpr std::array<int, SDL_CONTROLLER_BUTTON_TOUCHPAD> Buttons = [] {
    std::array<int, SDL_CONTROLLER_BUTTON_TOUCHPAD> buttons{};
    buttons[SDL_CONTROLLER_BUTTON_A] = 0;
    buttons[SDL_CONTROLLER_BUTTON_B] = 1;
    buttons[SDL_CONTROLLER_BUTTON_X] = 2;
    buttons[SDL_CONTROLLER_BUTTON_Y] = 3;
    buttons[SDL_CONTROLLER_BUTTON_LEFTSHOULDER] = 4;
    buttons[SDL_CONTROLLER_BUTTON_RIGHTSHOULDER] = 5;
    buttons[SDL_CONTROLLER_BUTTON_BACK] = 6;
    buttons[SDL_CONTROLLER_BUTTON_START] = 7;
    buttons[SDL_CONTROLLER_BUTTON_LEFTSTICK] = 8;
    buttons[SDL_CONTROLLER_BUTTON_RIGHTSTICK] = 9;
    buttons[SDL_CONTROLLER_BUTTON_DPAD_UP] = 10;
    buttons[SDL_CONTROLLER_BUTTON_DPAD_DOWN] = 11;
    buttons[SDL_CONTROLLER_BUTTON_DPAD_LEFT] = 12;
    buttons[SDL_CONTROLLER_BUTTON_DPAD_RIGHT] = 13;
    buttons[SDL_CONTROLLER_BUTTON_GUIDE] = 14;
    buttons[SDL_CONTROLLER_BUTTON_MISC1] = 15;
    buttons[SDL_CONTROLLER_BUTTON_PADDLE1] = 16;
    buttons[SDL_CONTROLLER_BUTTON_PADDLE2] = 17;
    buttons[SDL_CONTROLLER_BUTTON_PADDLE3] = 18;
    buttons[SDL_CONTROLLER_BUTTON_PADDLE4] = 19;
    return buttons;
  }();
  // The touchpad button and anything numbered above it have no entry.
  if (sdlButton >= Buttons.size()) return std::nullopt;
  return Buttons[sdlButton];
}

std::optional<ControllerAxisReading> ControllerAxisFromSdl(std::uint8_t sdlAxis, std::int16_t value) {
  // The negative side reaches one step further: -32768 / 32767 is slightly below -1, and the clamp
  // brings it back to -1.
  const float reading = std::clamp(static_cast<float>(value) / StickRange, -1.0f, 1.0f);
  switch (sdlAxis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return ControllerAxisReading{0, reading};
    case SDL_CONTROLLER_AXIS_LEFTY:
      // SDL's stick y grows downwards; the sign is turned so that up is positive, and a raw -32767
      // gives 1.
      return ControllerAxisReading{1, -reading};
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return ControllerAxisReading{2, reading};
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return ControllerAxisReading{3, -reading};
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      // Triggers rest at 0 and have no negative side, so a reading below zero is cut to 0.
      return ControllerAxisReading{4, std::max(reading, 0.0f)};
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return ControllerAxisReading{5, std::max(reading, 0.0f)};
    default:
      return std::nullopt;
  }
}

}  // namespace Engine
