#pragma once

#include <SDL2/SDL_keyboard.h>

#include <cstdint>
#include <optional>

#include "engine/input/key_code.h"

namespace Engine {

/// The key the input layer reports for an SDL key event, or nothing for keys it does not know.
/// Letters follow the keyboard layout (the key's symbol), falling back to the key's position on
/// layouts without Latin letters; digits, arrows and the other keys go by position.
std::optional<KeyCode> KeyFromSdl(SDL_Keycode symbol, SDL_Scancode scancode);

/// The mouse button number (0 left, 1 right, 2 middle, 3 and 4 the side buttons, 5 and 6 beyond)
/// for SDL's button, or nothing.
std::optional<int> MouseButtonFromSdl(std::uint8_t sdlButton);

/// The controller button number for SDL's game-controller button: 0 to 3 the face buttons (south,
/// east, west, north), 4 and 5 the shoulders, 6 back, 7 start, 8 and 9 the stick clicks, 10 to 13
/// the d-pad (up, down, left, right), 14 guide, 15 the extra button, 16 to 19 the paddles.
std::optional<int> ControllerButtonFromSdl(std::uint8_t sdlButton);

/// A controller axis reading as the input layer takes it.
struct ControllerAxisReading {
  int Axis = 0;
  float Value = 0.0f;
};

/// SDL's game-controller axis as the input layer's: sticks on 0/1 (left) and 2/3 (right) with x
/// right and y up, in [-1, 1]; triggers on 4 (left) and 5 (right), in [0, 1].
std::optional<ControllerAxisReading> ControllerAxisFromSdl(std::uint8_t sdlAxis, std::int16_t value);

}  // namespace Engine
