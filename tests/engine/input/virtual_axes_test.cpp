/*
 * Drives the named axes and buttons of Input with simulated devices and checks the values frame by
 * frame. Each test feeds events through InputSources, steps time with Frames, and then reads
 * Input; an event shows in the readings after the next frame. The expected numbers rest on a frame
 * of 1/60 s and on the default axis table, except in the last test, which installs its own.
 * GetAxis gives the smoothed value and GetAxisRaw the target it moves towards.
 */
#include "engine/input/virtual_axes.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/errors.h"
#include "engine/input/input.h"
#include "engine/input/input_sources.h"
#include "engine/time/time.h"
#include "input_fixture.h"

using namespace Engine;

namespace {

class VirtualAxesTest : public TestSupport::InputFixture {};

TEST_F(VirtualAxesTest, AButtonAxisSlidesToItsTargetBySensitivityAndBackByGravity) {
  InputSources::PressKey(KeyCode::D);
  Frames(1);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.05f, 1e-5f) << "3 units per second for 1/60 s";
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  Frames(9);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-5f);
  // Thirty frames at 0.05 each would come to 1.5, so this reading shows the clamp at the target.
  Frames(20);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f) << "never beyond the target";

  InputSources::ReleaseKey(KeyCode::D);
  // Gravity is 3 units per second as well: ten frames take 10 * 0.05 off 1.0 and leave 0.5, while
  // the raw value drops to zero at once.
  Frames(10);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-5f);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  Frames(20);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(VirtualAxesTest, SnapJumpsToZeroWhenTheOppositeDirectionIsPressed) {
  InputSources::PressKey(KeyCode::RightArrow);
  Frames(30);
  ASSERT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  InputSources::ReleaseKey(KeyCode::RightArrow);
  InputSources::PressKey(KeyCode::A);
  Frames(1);
  // Without the snap the value would still be near 0.95 after one frame. It restarts from zero and
  // then takes one step of 0.05 towards -1.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-5f);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
  InputSources::PressKey(KeyCode::RightArrow);
  Frames(1);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f) << "both directions held cancel out";
  // With both keys held the target is zero, and one gravity step of 0.05 brings -0.05 exactly back
  // to rest.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.0f, 1e-5f) << "falls back by gravity";
}

TEST_F(VirtualAxesTest, SmoothingFollowsRealTimeSoThatItWorksWhilePaused) {
  // A scale of zero stops scaled time, so the ten steps of 0.05 expected below can only come from
  // unscaled time.
  Time::SetScale(0.0f);
  InputSources::PressKey(KeyCode::W);
  Frames(10);
  EXPECT_NEAR(Input::GetAxis("Vertical"), 0.5f, 1e-5f);
}

TEST_F(VirtualAxesTest, ControllerAxesHaveADeadZoneAndTheStrongestSourceWins) {
  InputSources::ConnectController(0, "Pad");
  InputSources::ConnectController(1, "Pad");
  InputSources::SetControllerAxis(0, 0, 0.1f);
  Frames(1);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "inside the dead zone";

  InputSources::SetControllerAxis(0, 0, 0.5f);
  InputSources::SetControllerAxis(1, 0, -0.6f);
  Frames(1);
  // The dead zone of 0.19 is cut off and the rest stretched back to the full range: 0.41 / 0.81 is
  // about 0.506, with the sign of the push kept.
  const float expected = -(0.6f - 0.19f) / (1.0f - 0.19f);
  EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), expected, 1e-5f) << "the controller pushed furthest";
  EXPECT_NEAR(Input::GetAxis("Horizontal"), expected, 1e-5f) << "controller axes are not smoothed";

  InputSources::PressKey(KeyCode::D);
  Frames(1);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), expected, 1e-5f) << "the key entry is only at 0.05";
  // Raw and smoothed values pick their source separately. The raw key value 1 beats 0.506, while
  // the smoothed key value 0.05 still loses to it.
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);

  InputSources::SetControllerAxis(1, 1, 1.0f);
  Frames(1);
  EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f) << "stick up is positive";
}

TEST_F(VirtualAxesTest, MouseAxesReadMovementAndTheWheelScaledBySensitivity) {
  // This first position gives the later move a starting point, so that the next frame sees a
  // movement of exactly (-30, 5). At a sensitivity of 0.1 that reads as -3 and 0.5, and two wheel
  // steps read as 0.2.
  InputSources::MoveMouse({0, 0});
  Frames(1);
  InputSources::MoveMouse({-30, 5});
  InputSources::Scroll({0, 2});
  Frames(1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), -3.0f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), 0.5f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
  // Movement and wheel steps count for one frame only; a frame without new events reads zero.
  Frames(1);
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
}

TEST_F(VirtualAxesTest, NamedButtonsAreHeldWhileAnyOfTheirButtonsIs) {
  InputSources::ConnectController(0, "Pad");
  const KeyCode fire1Keys[] = {KeyCode::LeftControl, KeyCode::Mouse0};
  for (KeyCode key : fire1Keys) {
    InputSources::PressKey(key);
    Frames(1);
    EXPECT_TRUE(Input::GetButtonDown("Fire1")) << KeyCodeName(key);
    EXPECT_TRUE(Input::GetButton("Fire1"));
    // The button has to be fully up before the next key is tried, or that key would not count as a
    // new press.
    InputSources::ReleaseKey(key);
    Frames(1);
    EXPECT_TRUE(Input::GetButtonUp("Fire1")) << KeyCodeName(key);
  }

  InputSources::PressControllerButton(0, 0);
  Frames(1);
  EXPECT_TRUE(Input::GetButtonDown("Fire1"));
  EXPECT_TRUE(Input::GetButtonDown("Submit")) << "the same controller button serves both";
  // The key goes down before the controller button comes up, so Fire1 is held without a gap and
  // reports no release, while Submit loses its only held source.
  InputSources::PressKey(KeyCode::LeftControl);
  Frames(1);
  EXPECT_FALSE(Input::GetButtonDown("Fire1")) << "already held through the controller";
  InputSources::ReleaseControllerButton(0, 0);
  Frames(1);
  EXPECT_TRUE(Input::GetButton("Fire1"));
  EXPECT_FALSE(Input::GetButtonUp("Fire1"));
  EXPECT_TRUE(Input::GetButtonUp("Submit"));
}

TEST_F(VirtualAxesTest, TheDefaultButtonsAnswerToTheirKeys) {
  const struct {
    const char* Name;
    KeyCode Key;
  } cases[] = {{"Fire2", KeyCode::LeftAlt}, {"Fire2", KeyCode::Mouse1}, {"Fire3", KeyCode::LeftShift},
               {"Fire3", KeyCode::Mouse2},  {"Jump", KeyCode::Space},   {"Submit", KeyCode::Return},
               {"Cancel", KeyCode::Escape}};
  for (const auto& c : cases) {
    InputSources::PressKey(c.Key);
    Frames(1);
    EXPECT_TRUE(Input::GetButtonDown(c.Name)) << c.Name << " by " << KeyCodeName(c.Key);
    EXPECT_EQ(Input::GetAxisRaw(c.Name), 1.0f) << c.Name;
    InputSources::ReleaseKey(c.Key);
    Frames(1);
  }
}

TEST_F(VirtualAxesTest, UnknownNamesThrowAndNameWhatWasAskedFor) {
  // Runs one read and demands both the error type and the asked name in quotes within its message.
  // An exception of another type is not caught here and fails the test.
  const auto expectNamed = [](auto read, const char* what) {
    try {
      read();
      FAIL() << what << " must throw";
    } catch (const ArgumentOutOfRangeError& error) {
      EXPECT_NE(std::string(error.what()).find("'Dash'"), std::string::npos) << error.what();
    }
  };
  expectNamed([] { Input::GetAxis("Dash"); }, "GetAxis");
  expectNamed([] { Input::GetAxisRaw("Dash"); }, "GetAxisRaw");
  expectNamed([] { Input::GetButton("Dash"); }, "GetButton");
  expectNamed([] { Input::GetButtonDown("Dash"); }, "GetButtonDown");
  expectNamed([] { Input::GetButtonUp("Dash"); }, "GetButtonUp");
  EXPECT_THROW(Input::GetAxis("horizontal"), ArgumentOutOfRangeError) << "names are exact";
}

TEST_F(VirtualAxesTest, AReplacedTableStartsFromRestWithItsOwnNames) {
  InputAxisTable table;
  table.Add({.Name = "Throttle",
             .NegativeButton = KeyCode::S,
             .PositiveButton = KeyCode::W,
             .Gravity = 1.0f,
             .Sensitivity = 6.0f,
             .Invert = true});
  // Bound to slot 1, so the full push on the same axis of slot 0 must not win, although it is the
  // stronger one.
  table.Add({.Name = "Steer", .Source = InputAxisSource::ControllerAxis, .Axis = 2, .ControllerSlot = 1});
  Input::SetAxisTable(table);
  EXPECT_THROW(Input::GetAxis("Horizontal"), ArgumentOutOfRangeError);
  EXPECT_TRUE(Input::AxisTable().Contains("Throttle"));

  InputSources::PressKey(KeyCode::W);
  InputSources::ConnectController(0, "Pad");
  InputSources::ConnectController(1, "Wheel");
  InputSources::SetControllerAxis(0, 2, 1.0f);
  InputSources::SetControllerAxis(1, 2, 0.25f);
  Frames(1);
  // One frame at 6 units per second gives 0.1, which Invert turns into -0.1. The button state
  // below ignores the inversion.
  EXPECT_NEAR(Input::GetAxis("Throttle"), -0.1f, 1e-5f) << "inverted, 6 units per second";
  EXPECT_EQ(Input::GetButton("Throttle"), true) << "its positive button is held";
  EXPECT_EQ(Input::GetAxis("Steer"), 0.25f) << "only the wheel in slot 1 steers";
}

}  // namespace
