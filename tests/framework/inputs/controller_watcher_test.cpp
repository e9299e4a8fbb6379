/*
 * Checks how ControllerWatcher turns the reported controller names into the current input type
 * held by ApplicationSettingsBase. Slots arranges the names, a watcher is created, and the frames
 * that follow run its checks; the settings' change event fills Changes with each new type. A table
 * covers the result of a single check, and the remaining tests cover the fallback type and the
 * interval between checks.
 */
#include "framework/inputs/controller_watcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/input/input.h"
#include "engine/input/input_sources.h"
#include "engine/scene/scene_object.h"
#include "framework/application_settings_base.h"
#include "support/runtime_fixture.h"

using namespace Orvane;
using namespace Orvane::Inputs;
using Engine::InputSources;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

class ControllerWatcherTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Settings = &Engine::AssetStore::Create<ApplicationSettingsBase>("Settings");
    // Keeps only the new type, so Changes reads as the sequence of types that were set.
    Settings->OnCurrentInputTypeChange.Add([this](InputType, InputType now) { Changes.push_back(now); });
  }

  /// Fills the controller slots so that the input layer reports exactly these names.
  void Slots(const std::vector<std::string>& names) {
    // Every slot is connected first so that it exists. The second pass then disconnects the blank
    // ones, which leaves an empty name in place, and renames the others. For {"", "Gamepad"} both
    // start as "Pad", then slot 0 goes blank and slot 1 becomes "Gamepad".
    for (std::size_t slot = 0; slot < names.size(); ++slot) {
      InputSources::ConnectController(static_cast<int>(slot), "Pad");
    }
    for (std::size_t slot = 0; slot < names.size(); ++slot) {
      if (names[slot].empty()) {
        InputSources::DisconnectController(static_cast<int>(slot));
      } else {
        InputSources::ConnectController(static_cast<int>(slot), names[slot]);
      }
    }
  }

  ControllerWatcher& Watcher() { return TestScene().CreateObject("Watcher").AddComponent<ControllerWatcher>(); }

  ApplicationSettingsBase* Settings = nullptr;
  std::vector<InputType> Changes;
};

struct WatchCase {
  const char* Name;
  std::vector<std::string> Slots;
  InputType Before;
  std::vector<InputType> Changes;
};

class ControllerWatcherCases : public ControllerWatcherTest, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(ControllerWatcherCases, OneCheckSetsTheInputType) {
  const WatchCase& c = GetParam();
  Settings->SetCurrentInputType(c.Before);
  Slots(c.Slots);
  Frames(1);
  // Confirms the setup before the watcher exists, so a failure here is about the slots and not
  // about the watcher.
  ASSERT_EQ(Engine::Input::GetJoystickNames(), c.Slots);
  // Setting the starting type may itself have been recorded; only changes made by the watcher
  // should remain.
  Changes.clear();
  Watcher();
  Frames(1);
  EXPECT_THAT(Changes, ElementsAreArray(c.Changes));
}

using enum InputType;
// Names are handled in slot order: a blank one sets the fallback type, a named one sets Controller
// and ends the check. From Controller, {"", "Gamepad"} thus switches to MouseAndKeyboard and back,
// while {"Gamepad", ""} never reaches its blank slot. Setting the type already in force records no
// change, and an empty list leaves the type alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControllerWatcherCases,
    ::testing::Values(WatchCase{"BlankThenNamedFromKeyboard", {"", "Gamepad"}, MouseAndKeyboard, {Controller}},
                      WatchCase{
                          "BlankThenNamedFromController", {"", "Gamepad"}, Controller, {MouseAndKeyboard, Controller}},
                      WatchCase{"NamedFromController", {"Gamepad"}, Controller, {}},
                      WatchCase{"OnlyBlankFromController", {"", ""}, Controller, {MouseAndKeyboard}},
                      WatchCase{"OnlyBlankFromKeyboard", {"", ""}, MouseAndKeyboard, {}},
                      WatchCase{"NoneEverFromController", {}, Controller, {}},
                      WatchCase{"NamedFromUndefined", {"Gamepad", ""}, Undefined, {Controller}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ControllerWatcherTest, FallsBackToItsFallbackType) {
  Settings->SetCurrentInputType(Controller);
  Slots({""});
  ControllerWatcher& watcher = Watcher();
  // Set before the first frame, which is when the watcher first checks.
  watcher.FallbackType = Touchscreen;
  Frames(1);
  EXPECT_EQ(Settings->CurrentInputType(), Touchscreen);
}

TEST_F(ControllerWatcherTest, ChecksAgainEveryIntervalOfRealTime) {
  Settings->SetCurrentInputType(MouseAndKeyboard);
  Watcher().Interval = 1.0f;
  // The first check happens here, with no controller yet. Two more frames bring 0.5 sec., which is
  // too early for the next; another two complete the 1 sec. interval, and the controller is
  // noticed.
  Frames(1, 0.25f);
  InputSources::ConnectController(0, "Gamepad");
  Frames(2, 0.25f);
  EXPECT_EQ(Settings->CurrentInputType(), MouseAndKeyboard);
  Frames(2, 0.25f);
  EXPECT_EQ(Settings->CurrentInputType(), Controller);

  InputSources::DisconnectController(0);
  // Five frames cover 1.25 sec., more than one interval, so a check is sure to fall within them.
  Frames(5, 0.25f);
  EXPECT_EQ(Settings->CurrentInputType(), MouseAndKeyboard);
  // The first entry comes from the test's own call at the top, the other two from the watcher.
  EXPECT_THAT(Changes, ElementsAre(MouseAndKeyboard, Controller, MouseAndKeyboard));
}

TEST_F(ControllerWatcherTest, NonPositiveIntervalChecksEveryFrame) {
  Settings->SetCurrentInputType(MouseAndKeyboard);
  // With no interval to wait for, the controller is noticed in the very next frame.
  Watcher().Interval = 0.0f;
  Frames(1);
  InputSources::ConnectController(0, "Gamepad");
  Frames(1);
  EXPECT_EQ(Settings->CurrentInputType(), Controller);
}

}  // namespace
