/*
 * Checks the two-way mapping between keys and their text names, then the numbering of mouse and
 * controller buttons. The first test walks the whole enumeration, so a key without a name of its
 * own that parses back fails there. The others fix sample spellings, the ends of the button ranges
 * and the errors beyond them.
 */
#include "engine/input/key_code.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/errors.h"

using namespace Engine;

namespace {

TEST(KeyCode, EveryKeyHasItsOwnNameThatReadsBack) {
  std::set<std::string> names;
  for (KeyCode key : EnumValues<KeyCode>::Values) {
    const std::string_view name = KeyCodeName(key);
    EXPECT_FALSE(name.empty());
    // The set refuses a name it already holds, so a shared name fails at the second key that uses
    // it.
    EXPECT_TRUE(names.emplace(name).second) << "two keys are named " << name;
    EXPECT_EQ(ParseKeyCode(name), key) << name;
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(KeyCodeCount));
}

TEST(KeyCode, NamesFollowTheTableConvention) {
  const struct {
    KeyCode Key;
    const char* Name;
  } cases[] = {
      {KeyCode::None, "none"},
      {KeyCode::A, "a"},
      {KeyCode::Z, "z"},
      {KeyCode::Alpha0, "0"},
      {KeyCode::Alpha9, "9"},
      {KeyCode::UpArrow, "up"},
      {KeyCode::RightArrow, "right"},
      {KeyCode::Space, "space"},
      {KeyCode::Return, "return"},
      {KeyCode::Escape, "escape"},
      {KeyCode::Backspace, "backspace"},
      {KeyCode::LeftShift, "left shift"},
      {KeyCode::RightControl, "right ctrl"},
      {KeyCode::LeftAlt, "left alt"},
      {KeyCode::F1, "f1"},
      {KeyCode::F12, "f12"},
      {KeyCode::Mouse0, "mouse 0"},
      {KeyCode::Mouse6, "mouse 6"},
      {KeyCode::JoystickButton0, "joystick button 0"},
      {KeyCode::JoystickButton19, "joystick button 19"},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyCodeName(c.Key), c.Name);
  EXPECT_EQ(ParseKeyCode("Space"), std::nullopt) << "names are exact";
  EXPECT_EQ(ParseKeyCode(""), std::nullopt);
  // The count itself is no key. Asking for its name throws, whereas parsing unknown text only
  // returns nullopt.
  EXPECT_THROW(KeyCodeName(static_cast<KeyCode>(KeyCodeCount)), ArgumentOutOfRangeError);
}

TEST(KeyCode, MouseAndControllerButtonsAreNumberedFromTheirFirstKey) {
  EXPECT_EQ(MouseButtonKey(0), KeyCode::Mouse0);
  EXPECT_EQ(MouseButtonKey(6), KeyCode::Mouse6);
  EXPECT_EQ(ControllerButtonKey(19), KeyCode::JoystickButton19);
  // Mouse buttons run from 0 to 6, so 7 is the first index refused.
  EXPECT_THROW(MouseButtonKey(7), ArgumentOutOfRangeError);
  EXPECT_THROW(ControllerButtonKey(-1), ArgumentOutOfRangeError);
  EXPECT_TRUE(IsMouseButton(KeyCode::Mouse3));
  EXPECT_FALSE(IsMouseButton(KeyCode::JoystickButton0));
  EXPECT_TRUE(IsControllerButton(KeyCode::JoystickButton0));
  EXPECT_FALSE(IsControllerButton(KeyCode::Mouse6));
}

}  // namespace
