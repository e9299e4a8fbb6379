/*
 * Checks what game code reads through `Input` for keys, mouse buttons, pointer and scroll wheel,
 * and which values reading and feeding refuse. A feed changes nothing at once: the next frame
 * takes it in, and the readings then stay the same until another frame runs. Down and up mark the
 * one frame of a change, while held lasts. Both sides need a live runtime.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/errors.h"
#include "engine/input/input_sources.h"
#include "input_fixture.h"

using namespace Engine;

namespace {

class InputTest : public TestSupport::InputFixture {};

// One key's three readings taken together, so that each check also rules out the flags that should
// be false.
struct KeyReading {
  bool Held;
  bool Down;
  bool Up;
  friend bool operator==(const KeyReading&, const KeyReading&) = default;
};

KeyReading Read(KeyCode key) { return {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)}; }

TEST_F(InputTest, DownAndUpLastExactlyOneFrameAndHeldLastsUntilRelease) {
  InputSources::PressKey(KeyCode::Space);
  // Feeding only queues the press; reading straight after it still shows the state of the last
  // frame.
  EXPECT_EQ(Read(KeyCode::Space), (KeyReading{false, false, false})) << "nothing shows before the next frame";
  Frames(1);
  EXPECT_EQ(Read(KeyCode::Space), (KeyReading{true, true, false}));
  Frames(1);
  EXPECT_EQ(Read(KeyCode::Space), (KeyReading{true, false, false}));
  Frames(5);
  EXPECT_EQ(Read(KeyCode::Space), (KeyReading{true, false, false}));
  InputSources::ReleaseKey(KeyCode::Space);
  Frames(1);
  EXPECT_EQ(Read(KeyCode::Space), (KeyReading{false, false, true}));
  Frames(1);
  EXPECT_EQ(Read(KeyCode::Space), (KeyReading{false, false, false}));
  EXPECT_EQ(Read(KeyCode::Return), (KeyReading{false, false, false}));
}

TEST_F(InputTest, APressAndReleaseBetweenTwoFramesShowsAsDownThenUp) {
  InputSources::PressKey(KeyCode::A);
  InputSources::ReleaseKey(KeyCode::A);
  // Three events for one key are spread over three frames: down, up, down. A frame takes at most
  // one change of a key, so it never has to report down and up together.
  InputSources::PressKey(KeyCode::A);
  Frames(1);
  EXPECT_EQ(Read(KeyCode::A), (KeyReading{true, true, false}));
  Frames(1);
  EXPECT_EQ(Read(KeyCode::A), (KeyReading{false, false, true}));
  Frames(1);
  EXPECT_EQ(Read(KeyCode::A), (KeyReading{true, true, false})) << "the second press is not lost either";
  Frames(1);
  EXPECT_EQ(Read(KeyCode::A), (KeyReading{true, false, false}));
}

TEST_F(InputTest, PressingAHeldKeyAgainChangesNothing) {
  InputSources::PressKey(KeyCode::W);
  Frames(1);
  // The key is already held, so the repeat must not raise `Down` a second time.
  InputSources::PressKey(KeyCode::W);  // a key repeat
  Frames(1);
  EXPECT_EQ(Read(KeyCode::W), (KeyReading{true, false, false}));
}

TEST_F(InputTest, KeysAreReadByTheirTableNames) {
  InputSources::PressKey(KeyCode::LeftControl);
  InputSources::PressMouseButton(1);
  Frames(1);
  EXPECT_TRUE(Input::GetKey("left ctrl"));
  EXPECT_TRUE(Input::GetKeyDown("left ctrl"));
  EXPECT_TRUE(Input::GetKey("mouse 1"));
  EXPECT_FALSE(Input::GetKey("right ctrl"));
  InputSources::ReleaseKey(KeyCode::LeftControl);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp("left ctrl"));
  // Caught by hand because the message matters too: it has to contain the unknown name so that a
  // typing error can be found.
  try {
    Input::GetKey("hyper");
    FAIL() << "an unknown key name must throw";
  } catch (const ArgumentOutOfRangeError& error) {
    EXPECT_NE(std::string(error.what()).find("hyper"), std::string::npos);
  }
}

TEST_F(InputTest, MouseButtonsAreKeysMouse0ToMouse6) {
  InputSources::PressMouseButton(0);
  // Mouse buttons can be fed and read either by number or as keys; button 6 goes in as
  // `KeyCode::Mouse6` and comes out as number 6.
  InputSources::PressKey(KeyCode::Mouse6);
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));
  EXPECT_TRUE(Input::GetMouseButton(6));
  EXPECT_FALSE(Input::GetMouseButton(1));
  InputSources::ReleaseMouseButton(0);
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  // The valid numbers are 0 to 6, so these are the nearest values outside, and reading and feeding
  // both refuse them.
  for (int outside : {-1, 7}) {
    EXPECT_THROW(Input::GetMouseButton(outside), ArgumentOutOfRangeError);
    EXPECT_THROW(InputSources::PressMouseButton(outside), ArgumentOutOfRangeError);
  }
}

TEST_F(InputTest, AnyKeyCoversKeysMouseButtonsAndControllerButtons) {
  Frames(1);
  EXPECT_FALSE(Input::AnyKey());
  EXPECT_FALSE(Input::AnyKeyDown());

  InputSources::PressMouseButton(2);
  Frames(1);
  EXPECT_TRUE(Input::AnyKey());
  EXPECT_TRUE(Input::AnyKeyDown());
  Frames(1);
  EXPECT_TRUE(Input::AnyKey());
  EXPECT_FALSE(Input::AnyKeyDown()) << "held, but nothing new went down";
  InputSources::ReleaseMouseButton(2);
  Frames(1);
  EXPECT_FALSE(Input::AnyKey());

  // The mouse button was let go first, so the new `AnyKeyDown` can only come from the controller.
  InputSources::ConnectController(0, "Pad");
  InputSources::PressControllerButton(0, 4);
  Frames(1);
  EXPECT_TRUE(Input::AnyKeyDown());
  EXPECT_TRUE(Input::GetKey(KeyCode::JoystickButton4));
}

TEST_F(InputTest, MousePositionIsWhereItWasLastReportedWithScrollPerFrame) {
  EXPECT_EQ(Input::MousePosition(), Vector3(0, 0, 0));
  InputSources::MoveMouse({10, 20});
  // Of several positions reported before a frame, the last one wins, and it stays until the mouse
  // is moved again.
  InputSources::MoveMouse({300, 200});
  Frames(1);
  EXPECT_EQ(Input::MousePosition(), Vector3(300, 200, 0));
  Frames(3);
  EXPECT_EQ(Input::MousePosition(), Vector3(300, 200, 0));

  // Scrolling adds up instead: (0, 1) and (0.5, 2) give (0.5, 3). It belongs to one frame, so the
  // next one without scrolling reads zero.
  InputSources::Scroll({0, 1});
  InputSources::Scroll({0.5f, 2});
  Frames(1);
  EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0.5f, 3));
  Frames(1);
  EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 0));
}

TEST_F(InputTest, FeedingRefusesKeysAndValuesThatAreNotInput) {
  EXPECT_THROW(InputSources::PressKey(KeyCode::None), ArgumentOutOfRangeError);
  EXPECT_THROW(InputSources::PressKey(KeyCode::JoystickButton0), ArgumentOutOfRangeError)
      << "controller buttons belong to a slot";
  EXPECT_THROW(InputSources::ReleaseKey(static_cast<KeyCode>(KeyCodeCount)), ArgumentOutOfRangeError);
  EXPECT_THROW(InputSources::MoveMouse({std::nanf(""), 0}), ArgumentOutOfRangeError);
  EXPECT_THROW(InputSources::Scroll({0, INFINITY}), ArgumentOutOfRangeError);
  EXPECT_THROW(InputSources::TouchBegin(0, {INFINITY, 0}), ArgumentOutOfRangeError);
  EXPECT_THROW(Input::GetKey(static_cast<KeyCode>(-3)), ArgumentOutOfRangeError);
  // `None` may be read and is simply not held, though feeding it throws. A value outside the
  // enumeration, such as -3, is refused when reading too.
  EXPECT_FALSE(Input::GetKey(KeyCode::None));
}

// A plain `TEST` without the fixture, because the fixture would bring up the runtime whose absence
// is checked here.
TEST(InputWithoutRuntime, ReadingAndFeedingAskForARuntime) {
  EXPECT_THROW(Input::GetKey(KeyCode::A), InvalidOperationError);
  EXPECT_THROW(InputSources::PressKey(KeyCode::A), InvalidOperationError);
}

}  // namespace
