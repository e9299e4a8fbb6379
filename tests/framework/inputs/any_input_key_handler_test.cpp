/*
 * Checks which events AnyInputKeyHandler raises in a frame when keys, mouse buttons or controller
 * buttons go down, stay down or are released. Its two events write "Down" and "Hold" to Journal,
 * and Frame returns what a single frame added.
 */
#include "framework/inputs/any_input_key_handler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/input/input_sources.h"
#include "engine/scene/scene_object.h"
#include "framework/application_settings_base.h"
#include "support/runtime_fixture.h"

using namespace Orvane;
using namespace Orvane::Inputs;
using Engine::InputSources;
using Engine::KeyCode;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class AnyInputKeyHandlerTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Engine::AssetStore::Create<ApplicationSettingsBase>("Settings");
    auto& handler = TestScene().CreateObject("Any").AddComponent<AnyInputKeyHandler>();
    handler.OnAnyKeyDown.AddListener([this] { Journal.push_back("Down"); });
    handler.WhileAnyKeyHold.AddListener([this] { Journal.push_back("Hold"); });
  }

  std::vector<std::string> Frame() {
    Journal.clear();
    Frames(1);
    return Journal;
  }

  std::vector<std::string> Journal;
};

TEST_F(AnyInputKeyHandlerTest, AnyKeyPressAndHold) {
  EXPECT_THAT(Frame(), IsEmpty());
  InputSources::PressKey(KeyCode::A);
  // The frame of the press raises both events, with Down ahead of Hold.
  EXPECT_THAT(Frame(), ElementsAre("Down", "Hold"));
  EXPECT_THAT(Frame(), ElementsAre("Hold"));
  InputSources::PressMouseButton(0);
  // A is still held, yet the mouse button raises Down again: each new press counts, not just the
  // first after rest.
  EXPECT_THAT(Frame(), ElementsAre("Down", "Hold"));
  InputSources::ReleaseKey(KeyCode::A);
  InputSources::ReleaseMouseButton(0);
  // Releasing raises nothing.
  EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(AnyInputKeyHandlerTest, ControllerButtonsCount) {
  InputSources::ConnectController(0, "Pad");
  InputSources::PressControllerButton(0, 0);
  // No key or mouse button is down, so the controller button alone accounts for both events.
  EXPECT_THAT(Frame(), ElementsAre("Down", "Hold"));
}

}  // namespace
