/*
 * Checks the order in which a key handler raises its events for keyboard keys, mouse buttons and
 * controller buttons. The fixture attaches one handler whose three events write words into a
 * journal. A test sets the key, changes the simulated input and calls Frame(), which returns just
 * what that one frame raised.
 */
#include "framework/inputs/input_key_handler.h"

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

class InputKeyHandlerTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Engine::AssetStore::Create<ApplicationSettingsBase>("Settings");
    Handler = &TestScene().CreateObject("Key").AddComponent<InputKeyHandler>();
    Handler->OnKeyDown.AddListener([this] { Journal.push_back("Down"); });
    Handler->WhileKeyHold.AddListener([this] { Journal.push_back("Hold"); });
    Handler->OnKeyUp.AddListener([this] { Journal.push_back("Up"); });
  }

  std::vector<std::string> Frame() {
    // Clearing before the step keeps events of earlier frames out of the result, so each call can
    // be compared with an exact list.
    Journal.clear();
    Frames(1);
    return Journal;
  }

  InputKeyHandler* Handler = nullptr;
  std::vector<std::string> Journal;
};

TEST_F(InputKeyHandlerTest, PressHoldReleaseOfKeysAndButtons) {
  struct Case {
    KeyCode Key;
    void (*Press)();
    void (*Release)();
  };
  // The lambdas capture nothing and therefore convert to plain function pointers, which lets the
  // three devices with their different calls share one loop.
  const Case cases[] = {
      {KeyCode::E, [] { InputSources::PressKey(KeyCode::E); }, [] { InputSources::ReleaseKey(KeyCode::E); }},
      {KeyCode::Mouse1, [] { InputSources::PressMouseButton(1); }, [] { InputSources::ReleaseMouseButton(1); }},
      {KeyCode::JoystickButton3, [] { InputSources::PressControllerButton(0, 3); },
       [] { InputSources::ReleaseControllerButton(0, 3); }},
  };
  InputSources::ConnectController(0, "Pad");
  for (const Case& c : cases) {
    // The same handler is given a new key in each round. Every round ends with a frame that sees
    // the release, so no held state carries over into the next.
    Handler->Key = c.Key;
    c.Press();
    // The frame of the press raises Down and then Hold, later frames raise Hold alone, and the
    // frame of the release raises Up with no further Hold.
    EXPECT_THAT(Frame(), ElementsAre("Down", "Hold")) << Engine::KeyCodeName(c.Key);
    EXPECT_THAT(Frame(), ElementsAre("Hold")) << Engine::KeyCodeName(c.Key);
    c.Release();
    EXPECT_THAT(Frame(), ElementsAre("Up")) << Engine::KeyCodeName(c.Key);
  }
}

TEST_F(InputKeyHandlerTest, OtherKeysAreIgnored) {
  Handler->Key = KeyCode::E;
  InputSources::PressKey(KeyCode::Q);
  EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(InputKeyHandlerTest, NoneRaisesNothing) {
  Handler->Key = KeyCode::None;
  InputSources::PressKey(KeyCode::Space);
  EXPECT_THAT(Frame(), IsEmpty());
  InputSources::ReleaseKey(KeyCode::Space);
  EXPECT_THAT(Frame(), IsEmpty());
}

}  // namespace
