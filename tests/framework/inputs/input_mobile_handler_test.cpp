/*
 * Checks which touch a mobile handler follows and which position it reports. The fixture limits
 * the handler to the touchscreen and records each event with its coordinates. Tests begin, move
 * and end touches by finger number, then read one frame at a time through Frame().
 */
#include "framework/inputs/input_mobile_handler.h"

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
using Engine::Vector2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class InputMobileHandlerTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Settings = &Engine::AssetStore::Create<ApplicationSettingsBase>("Settings");
    auto& handler = TestScene().CreateObject("Touch").AddComponent<InputMobileHandler>();
    handler.InputDevice = InputType::Touchscreen;
    Watch(handler.OnTouchDown, "Down");
    Watch(handler.WhileTouchHold, "Hold");
    Watch(handler.OnTouchUp, "Up");
  }

  void Watch(Engine::BoundEvent<Vector2>& event, std::string name) {
    event.AddListener([this, name](Vector2 at) {
      // The casts drop fractions, which loses nothing here because the tests use whole
      // coordinates: a touch at {10, 20} reads "Down(10,20)".
      Journal.push_back(name + "(" + std::to_string(static_cast<int>(at.x)) + "," +
                        std::to_string(static_cast<int>(at.y)) + ")");
    });
  }

  std::vector<std::string> Frame() {
    Journal.clear();
    Frames(1);
    return Journal;
  }

  ApplicationSettingsBase* Settings = nullptr;
  std::vector<std::string> Journal;
};

TEST_F(InputMobileHandlerTest, FollowsThePrimaryFinger) {
  InputSources::TouchBegin(7, {10, 20});
  EXPECT_THAT(Frame(), ElementsAre("Down(10,20)", "Hold(10,20)"));
  // Finger 7 is still down, so the second finger raises no event of its own.
  InputSources::TouchBegin(8, {300, 300});
  InputSources::TouchMove(7, {15, 25});
  EXPECT_THAT(Frame(), ElementsAre("Hold(15,25)"));
  EXPECT_THAT(Frame(), ElementsAre("Hold(15,25)"));
  // The release reports the final position and not the last held one. Finger 8 takes over one
  // frame later and starts with Hold, without a Down, because its own touch began several frames
  // earlier.
  InputSources::TouchEnd(7, {16, 26});
  EXPECT_THAT(Frame(), ElementsAre("Up(16,26)"));
  EXPECT_THAT(Frame(), ElementsAre("Hold(300,300)"));
}

TEST_F(InputMobileHandlerTest, ACanceledTouchEndsIt) {
  InputSources::TouchBegin(1, {5, 5});
  Frame();
  // Reset drops the touch without an end position, so Up carries the last known one, and nothing
  // follows it.
  InputSources::Reset();
  EXPECT_THAT(Frame(), ElementsAre("Up(5,5)"));
  EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(InputMobileHandlerTest, IgnoresTouchesWhileAnotherDeviceIsSelected) {
  Settings->SetCurrentInputType(InputType::MouseAndKeyboard);
  InputSources::TouchBegin(1, {5, 5});
  EXPECT_THAT(Frame(), IsEmpty());
}

}  // namespace
