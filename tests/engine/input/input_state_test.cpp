/*
 * Feeds touches, controllers, keys and the mouse through `InputSources` and checks what `Input`
 * reports frame by frame. Feeds wait in order until the next frame, and when one frame cannot show
 * them all, the rest wait for a later one, so a quick tap is not lost. Letting go, by a reset or
 * by unplugging, also passes through a frame in which the release can be seen. Every expectation
 * therefore depends on how many frames ran since the feed.
 */
#include "engine/input/input_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "engine/input/input.h"
#include "engine/input/input_sources.h"
#include "input_fixture.h"

using namespace Engine;

namespace {

class InputStateTest : public TestSupport::InputFixture {};

// The parts of a touch that the tests compare. The defaulted `==` lets a whole list be checked at
// once, its order and length included.
struct TouchReading {
  int FingerId;
  Vector2 Position;
  Vector2 Delta;
  TouchPhase Phase;
  friend bool operator==(const TouchReading&, const TouchReading&) = default;
};

std::vector<TouchReading> ReadTouches() {
  std::vector<TouchReading> readings;
  for (const Touch& touch : Input::Touches())
    readings.push_back({touch.FingerId, touch.Position, touch.DeltaPosition, touch.Phase});
  return readings;
}

TEST_F(InputStateTest, ATouchGoesThroughItsPhasesFrameByFrame) {
  InputSources::TouchBegin(3, {100, 50});
  Frames(1);
  EXPECT_EQ(ReadTouches(), (std::vector<TouchReading>{{3, {100, 50}, {0, 0}, TouchPhase::Began}}));
  Frames(1);
  EXPECT_EQ(ReadTouches(), (std::vector<TouchReading>{{3, {100, 50}, {0, 0}, TouchPhase::Stationary}}));
  // The delta is measured from the position of the previous frame, not from the last move: (120,
  // 45) less (100, 50) is (20, -5).
  InputSources::TouchMove(3, {110, 40});
  InputSources::TouchMove(3, {120, 45});
  Frames(1);
  EXPECT_EQ(ReadTouches(), (std::vector<TouchReading>{{3, {120, 45}, {20, -5}, TouchPhase::Moved}}))
      << "moves within a frame add up";
  Frames(1);
  EXPECT_EQ(ReadTouches(), (std::vector<TouchReading>{{3, {120, 45}, {0, 0}, TouchPhase::Stationary}}));
  // The lift brings a position of its own, so the last frame reports `Ended` together with a delta
  // of (5, 0). The finished touch still counts for that frame and is gone in the next.
  InputSources::TouchEnd(3, {125, 45});
  Frames(1);
  EXPECT_EQ(ReadTouches(), (std::vector<TouchReading>{{3, {125, 45}, {5, 0}, TouchPhase::Ended}}));
  EXPECT_EQ(Input::TouchCount(), 1);
  Frames(1);
  EXPECT_TRUE(ReadTouches().empty());
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputStateTest, TouchesKeepTheOrderTheyTouchedDownIn) {
  InputSources::TouchBegin(7, {1, 1});
  InputSources::TouchBegin(2, {2, 2});
  Frames(1);
  // A lift, a move and a new touch share one frame. Finger 7 keeps its first place while it reads
  // `Ended`, and the new finger joins at the back.
  InputSources::TouchEnd(7, {1, 1});
  InputSources::TouchMove(2, {4, 2});
  InputSources::TouchBegin(5, {9, 9});
  Frames(1);
  EXPECT_EQ(ReadTouches(), (std::vector<TouchReading>{{7, {1, 1}, {0, 0}, TouchPhase::Ended},
                                                      {2, {4, 2}, {2, 0}, TouchPhase::Moved},
                                                      {5, {9, 9}, {0, 0}, TouchPhase::Began}}));
  Frames(1);
  ASSERT_EQ(Input::TouchCount(), 2);
  // With finger 7 gone the others move up, so finger 2 is now at index 0. An index is good for one
  // frame only; `FingerId` is what follows a finger.
  EXPECT_EQ(Input::GetTouch(0).FingerId, 2);
  EXPECT_EQ(Input::GetTouch(1).FingerId, 5);
  EXPECT_THROW(Input::GetTouch(2), ArgumentOutOfRangeError);
  EXPECT_THROW(Input::GetTouch(-1), ArgumentOutOfRangeError);
}

TEST_F(InputStateTest, ATapBetweenTwoFramesShowsAsBeganThenEnded) {
  // Three events for one finger come before a single frame, and each frame takes one of them. The
  // second tap has to wait for the third frame, and its position (50, 50) must not leak into the
  // first tap.
  InputSources::TouchBegin(0, {10, 10});
  InputSources::TouchEnd(0, {10, 10});
  InputSources::TouchBegin(0, {50, 50});  // the same finger again, as a quick double tap
  Frames(1);
  EXPECT_EQ(ReadTouches(), (std::vector<TouchReading>{{0, {10, 10}, {0, 0}, TouchPhase::Began}}));
  Frames(1);
  EXPECT_EQ(ReadTouches(), (std::vector<TouchReading>{{0, {10, 10}, {0, 0}, TouchPhase::Ended}}));
  Frames(1);
  EXPECT_EQ(ReadTouches(), (std::vector<TouchReading>{{0, {50, 50}, {0, 0}, TouchPhase::Began}}));
}

TEST_F(InputStateTest, MovesAndLiftsOfFingersThatAreNotDownAreIgnored) {
  // Stray events for an unknown finger neither throw nor create a touch.
  InputSources::TouchMove(4, {1, 1});
  InputSources::TouchEnd(4, {1, 1});
  Frames(2);
  EXPECT_EQ(Input::TouchCount(), 0);
  InputSources::TouchBegin(4, {1, 1});
  Frames(1);
  // The finger keeps its single entry and reports the way from (1, 1) to (3, 1) as a delta of (2,
  // 0).
  InputSources::TouchBegin(4, {3, 1});  // down again without a lift: a move
  Frames(1);
  EXPECT_EQ(ReadTouches(), (std::vector<TouchReading>{{4, {3, 1}, {2, 0}, TouchPhase::Moved}}));
}

TEST_F(InputStateTest, ResetLetsGoOfEverythingFromTheNextFrame) {
  InputSources::ConnectController(0, "Pad");
  InputSources::PressKey(KeyCode::D);
  InputSources::PressMouseButton(0);
  InputSources::PressControllerButton(0, 1);
  InputSources::SetControllerAxis(0, 0, 1.0f);
  InputSources::TouchBegin(1, {5, 5});
  InputSources::MoveMouse({40, 30});
  Frames(1);
  InputSources::PressKey(KeyCode::E);  // dropped by the reset
  // The reset works like letting go by hand: held keys and buttons read as up for one frame, and
  // the touch ends as `Canceled`, not `Ended`. What is not held stays, namely the mouse position
  // and the connected controller.
  InputSources::Reset();
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::JoystickButton1));
  EXPECT_FALSE(Input::AnyKey());
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::E));
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  EXPECT_EQ(ReadTouches(), (std::vector<TouchReading>{{1, {5, 5}, {0, 0}, TouchPhase::Canceled}}));
  EXPECT_EQ(Input::MousePosition(), Vector3(40, 30, 0));
  EXPECT_EQ(Input::GetJoystickNames(), std::vector<std::string>{"Pad"});
  // One more frame shows that the press of E was discarded and not merely delayed.
  Frames(1);
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_FALSE(Input::GetKey(KeyCode::E));
}

TEST_F(InputStateTest, ControllerNamesKeepAnEmptyEntryForEachEmptySlot) {
  Frames(1);
  EXPECT_TRUE(Input::GetJoystickNames().empty()) << "no controller was ever connected";
  // An entry's index is its slot, so a controller in slot 2 needs two empty names before it.
  InputSources::ConnectController(2, "Arcade Stick");
  EXPECT_TRUE(Input::GetJoystickNames().empty()) << "hot-plugging shows from the next frame";
  Frames(1);
  EXPECT_EQ(Input::GetJoystickNames(), (std::vector<std::string>{"", "", "Arcade Stick"}));
  InputSources::ConnectController(0, "Gamepad");
  Frames(1);
  EXPECT_EQ(Input::GetJoystickNames(), (std::vector<std::string>{"Gamepad", "", "Arcade Stick"}));
  // Unplugging empties the entry but does not shorten the list, so the other slots keep their
  // indices.
  InputSources::DisconnectController(2);
  Frames(1);
  EXPECT_EQ(Input::GetJoystickNames(), (std::vector<std::string>{"Gamepad", "", ""}));
  InputSources::ConnectController(2, "Wheel");
  InputSources::ConnectController(0, "   ");
  InputSources::ConnectController(1, "\u3000");
  Frames(1);
  EXPECT_EQ(Input::GetJoystickNames(), (std::vector<std::string>{"Unnamed Controller", "Unnamed Controller", "Wheel"}))
      << "a connected controller never reads as an empty slot";
}

TEST_F(InputStateTest, ControllerButtonsReadAsJoystickKeysOfAnyController) {
  InputSources::ConnectController(0, "Left");
  InputSources::ConnectController(1, "Right");
  // A joystick key is held while at least one controller holds that button. It goes down with the
  // first press, here on slot 1, and up with the last release, here on slot 0.
  InputSources::PressControllerButton(1, 0);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::JoystickButton0));
  InputSources::PressControllerButton(0, 0);
  Frames(1);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::JoystickButton0)) << "already held on the other controller";
  InputSources::ReleaseControllerButton(1, 0);
  Frames(1);
  EXPECT_TRUE(Input::GetKey(KeyCode::JoystickButton0));
  InputSources::ReleaseControllerButton(0, 0);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::JoystickButton0));
}

TEST_F(InputStateTest, UnpluggingAControllerLetsGoOfItsButtonsAndAxes) {
  InputSources::ConnectController(0, "Pad");
  InputSources::PressControllerButton(0, 3);
  InputSources::SetControllerAxis(0, 1, -1.0f);
  Frames(1);
  EXPECT_TRUE(Input::GetKey(KeyCode::JoystickButton3));
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), -1.0f);
  // Unplugging counts as a release: the button gets its frame of reading up, and the axis falls
  // back from -1 to 0.
  InputSources::DisconnectController(0);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::JoystickButton3));
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
  InputSources::PressControllerButton(0, 3);  // nothing is plugged in there any more
  Frames(1);
  EXPECT_FALSE(Input::GetKey(KeyCode::JoystickButton3));
}

// The press takes the first frame. The release and the unplugging wait behind it for the second,
// so the controller is still listed while its button reads as down.
TEST_F(InputStateTest, AControllerTapAndUnplugBetweenTwoFramesAreAllSeen) {
  InputSources::ConnectController(0, "Pad");
  InputSources::PressControllerButton(0, 2);
  InputSources::ReleaseControllerButton(0, 2);
  InputSources::DisconnectController(0);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::JoystickButton2));
  EXPECT_EQ(Input::GetJoystickNames(), std::vector<std::string>{"Pad"});
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::JoystickButton2));
  EXPECT_EQ(Input::GetJoystickNames(), std::vector<std::string>{""});
}

TEST_F(InputStateTest, TheFirstMousePositionMovesNothing) {
  InputSources::MoveMouse({500, 300});
  Frames(1);
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f) << "no jump from the origin to the first reported position";
  // From here on the way since the last report counts: (10, -10) reads as 1 and -1, a tenth of the
  // distance, under the default table.
  InputSources::MoveMouse({510, 290});
  Frames(1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
}

TEST_F(InputStateTest, ControllerFeedingChecksSlotsAxesAndButtons) {
  // Slot 0 is still empty at this point, so the ranges are checked whether or not a controller is
  // connected.
  EXPECT_THROW(InputSources::ConnectController(-1, "Pad"), ArgumentOutOfRangeError);
  EXPECT_THROW(InputSources::ConnectController(MaxControllers, "Pad"), ArgumentOutOfRangeError);
  EXPECT_THROW(InputSources::SetControllerAxis(0, ControllerAxisCount, 0.5f), ArgumentOutOfRangeError);
  EXPECT_THROW(InputSources::SetControllerAxis(0, 0, std::nanf("")), ArgumentOutOfRangeError);
  EXPECT_THROW(InputSources::PressControllerButton(0, ControllerButtonCount), ArgumentOutOfRangeError);
  EXPECT_THROW(InputSources::DisconnectController(16), ArgumentOutOfRangeError);
  InputSources::ConnectController(0, "Pad");
  // A finite value beyond the range is clamped, 3 to 1, whereas NaN above is refused.
  InputSources::SetControllerAxis(0, 0, 3.0f);
  Frames(1);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f) << "values are clamped to [-1, 1]";
}

}  // namespace
