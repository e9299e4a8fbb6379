/*
 * Checks the functions that turn SDL's key, mouse button, controller button and controller axis
 * codes into the engine's own numbers. They are called directly, with no window or events, and a
 * code without a counterpart must give nullopt rather than some default. Key and axis cases are
 * tables run by one loop, so a new mapping needs only a new row.
 */
#include "engine/platform/sdl_input_codes.h"

#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_mouse.h>
#include <gtest/gtest.h>

#include <set>

namespace {

using Engine::KeyCode;

// One key press as SDL describes it: the symbol depends on the keyboard layout, the scancode on
// the physical position.
struct KeyCase {
  SDL_Keycode Symbol;
  SDL_Scancode Scancode;
  std::optional<KeyCode> Expected;
};

TEST(SdlInputCodesTest, KeysFollowTheLayoutForLettersAndThePositionForTheRest) {
  // A Latin letter goes by its symbol, wherever the key sits. The position decides for a letter
  // key when the symbol is foreign or unknown, but not when it is punctuation: the comma on the M
  // key gives nothing. Keypad Enter shares Return, while keypad 5 has no code at all.
  const KeyCase cases[] = {
      {SDLK_a, SDL_SCANCODE_A, KeyCode::A},
      {SDLK_z, SDL_SCANCODE_Z, KeyCode::Z},
      {SDLK_a, SDL_SCANCODE_Q, KeyCode::A},        // a layout with A where Q usually is
      {SDLK_COMMA, SDL_SCANCODE_M, std::nullopt},  // ... and a comma where M usually is
      {0x0444, SDL_SCANCODE_A, KeyCode::A},        // a Cyrillic letter: by position
      {SDLK_UNKNOWN, SDL_SCANCODE_W, KeyCode::W},
      {SDLK_AMPERSAND, SDL_SCANCODE_1, KeyCode::Alpha1},  // digits go by position
      {SDLK_0, SDL_SCANCODE_0, KeyCode::Alpha0},
      {SDLK_9, SDL_SCANCODE_9, KeyCode::Alpha9},
      {SDLK_UP, SDL_SCANCODE_UP, KeyCode::UpArrow},
      {SDLK_RIGHT, SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
      {SDLK_SPACE, SDL_SCANCODE_SPACE, KeyCode::Space},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, KeyCode::Return},
      {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KeyCode::Return},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KeyCode::Escape},
      {SDLK_TAB, SDL_SCANCODE_TAB, KeyCode::Tab},
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
      {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
      {SDLK_RCTRL, SDL_SCANCODE_RCTRL, KeyCode::RightControl},
      {SDLK_LALT, SDL_SCANCODE_LALT, KeyCode::LeftAlt},
      {SDLK_F1, SDL_SCANCODE_F1, KeyCode::F1},
      {SDLK_F12, SDL_SCANCODE_F12, KeyCode::F12},
      {SDLK_F13, SDL_SCANCODE_F13, std::nullopt},
      {SDLK_KP_5, SDL_SCANCODE_KP_5, std::nullopt},
  };
  for (const KeyCase& test : cases)
    EXPECT_EQ(Engine::KeyFromSdl(test.Symbol, test.Scancode), test.Expected) << SDL_GetScancodeName(test.Scancode);
}

TEST(SdlInputCodesTest, MouseButtonsNumberLeftRightMiddleThenTheSideButtons) {
  EXPECT_EQ(Engine::MouseButtonFromSdl(SDL_BUTTON_LEFT), 0);
  EXPECT_EQ(Engine::MouseButtonFromSdl(SDL_BUTTON_RIGHT), 1);
  EXPECT_EQ(Engine::MouseButtonFromSdl(SDL_BUTTON_MIDDLE), 2);
  EXPECT_EQ(Engine::MouseButtonFromSdl(SDL_BUTTON_X1), 3);
  EXPECT_EQ(Engine::MouseButtonFromSdl(SDL_BUTTON_X2), 4);
  // Buttons past the middle one are numbered one below SDL's, so 7 gives 6, the highest accepted.
  // SDL counts from 1, which makes 0 as invalid as 8.
  EXPECT_EQ(Engine::MouseButtonFromSdl(7), 6);
  EXPECT_EQ(Engine::MouseButtonFromSdl(0), std::nullopt);
  EXPECT_EQ(Engine::MouseButtonFromSdl(8), std::nullopt);
}

TEST(SdlInputCodesTest, ControllerButtonsAreDistinctAndInRangeWithTheFaceButtonsFirst) {
  EXPECT_EQ(Engine::ControllerButtonFromSdl(SDL_CONTROLLER_BUTTON_A), 0);
  EXPECT_EQ(Engine::ControllerButtonFromSdl(SDL_CONTROLLER_BUTTON_B), 1);
  EXPECT_EQ(Engine::ControllerButtonFromSdl(SDL_CONTROLLER_BUTTON_X), 2);
  EXPECT_EQ(Engine::ControllerButtonFromSdl(SDL_CONTROLLER_BUTTON_Y), 3);
  EXPECT_EQ(Engine::ControllerButtonFromSdl(SDL_CONTROLLER_BUTTON_START), 7);
  std::set<int> seen;
  // Walks the codes below the touchpad button, each of which must have a number that fits the
  // engine's range.
  for (int button = 0; button < SDL_CONTROLLER_BUTTON_TOUCHPAD; ++button) {
    const std::optional<int> number = Engine::ControllerButtonFromSdl(static_cast<std::uint8_t>(button));
    ASSERT_TRUE(number) << button;
    EXPECT_GE(*number, 0);
    EXPECT_LT(*number, Engine::ControllerButtonCount);
    seen.insert(*number);
  }
  // A set drops duplicates, so its size matches the number of codes only if no two buttons share a
  // number.
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(SDL_CONTROLLER_BUTTON_TOUCHPAD));
  EXPECT_EQ(Engine::ControllerButtonFromSdl(SDL_CONTROLLER_BUTTON_TOUCHPAD), std::nullopt);
}

// A raw SDL axis reading with the engine axis number and the scaled value it should become.
struct AxisCase {
  SDL_GameControllerAxis Axis;
  std::int16_t Value;
  int ExpectedAxis;
  float ExpectedValue;
};

TEST(SdlInputCodesTest, SticksReadYUpAndTriggersReadFromZeroToOne) {
  // The raw range is lopsided, yet both ends must give exactly 1 in size: -32768 divided by 32767
  // would be slightly beyond -1. Stick Y changes sign, and a trigger's -5 is held at 0.
  const AxisCase cases[] = {
      {SDL_CONTROLLER_AXIS_LEFTX, 32767, 0, 1.0f},       {SDL_CONTROLLER_AXIS_LEFTX, -32768, 0, -1.0f},
      {SDL_CONTROLLER_AXIS_LEFTY, -32768, 1, 1.0f},      {SDL_CONTROLLER_AXIS_LEFTY, 32767, 1, -1.0f},
      {SDL_CONTROLLER_AXIS_RIGHTX, 0, 2, 0.0f},          {SDL_CONTROLLER_AXIS_RIGHTY, 32767, 3, -1.0f},
      {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, 4, 1.0f}, {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -5, 5, 0.0f},
  };
  for (const AxisCase& test : cases) {
    const auto reading = Engine::ControllerAxisFromSdl(static_cast<std::uint8_t>(test.Axis), test.Value);
    ASSERT_TRUE(reading) << test.Axis;
    EXPECT_EQ(reading->Axis, test.ExpectedAxis);
    EXPECT_FLOAT_EQ(reading->Value, test.ExpectedValue) << test.Axis << " " << test.Value;
  }
  // SDL_CONTROLLER_AXIS_MAX is one past the last real axis, so it is the first code to refuse.
  EXPECT_EQ(Engine::ControllerAxisFromSdl(SDL_CONTROLLER_AXIS_MAX, 0), std::nullopt);
}

}  // namespace
