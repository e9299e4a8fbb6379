/*
 * Checks the down, hold and up events that InputButtonHandler raises for a named button. The
 * fixture maps "Fire" to the Space key, so tests press and release that key, and Frame returns the
 * labels that one frame added to Journal.
 */
#include "framework/inputs/input_button_handler.h"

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
using Engine::KeyCode;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class InputButtonHandlerTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Engine::AssetStore::Create<ApplicationSettingsBase>("Settings");
    Engine::InputAxisTable table;
    table.Add(Engine::InputAxis{.Name = "Fire", .PositiveButton = KeyCode::Space});
    Engine::Input::SetAxisTable(table);
    Handler = &TestScene().CreateObject("Button").AddComponent<InputButtonHandler>();
    Handler->ButtonName = "Fire";
    Handler->OnButtonDown.AddListener([this] { Journal.push_back("Down"); });
    Handler->WhileButtonHold.AddListener([this] { Journal.push_back("Hold"); });
    Handler->OnButtonUp.AddListener([this] { Journal.push_back("Up"); });
  }

  std::vector<std::string> Frame() {
    Journal.clear();
    Frames(1);
    return Journal;
  }

  InputButtonHandler* Handler = nullptr;
  std::vector<std::string> Journal;
};

TEST_F(InputButtonHandlerTest, PressHoldRelease) {
  EXPECT_THAT(Frame(), IsEmpty());
  InputSources::PressKey(KeyCode::Space);
  // The frame of the press counts as held as well, so Hold follows Down at once.
  EXPECT_THAT(Frame(), ElementsAre("Down", "Hold"));
  EXPECT_THAT(Frame(), ElementsAre("Hold"));
  InputSources::ReleaseKey(KeyCode::Space);
  // The frame of the release raises Up without a last Hold.
  EXPECT_THAT(Frame(), ElementsAre("Up"));
  EXPECT_THAT(Frame(), IsEmpty());
}

// A tap shorter than a frame must not get lost. The first frame reports the press as if the key
// were still held, and the release is put off to the second, so Down and Up never share a frame.
TEST_F(InputButtonHandlerTest, PressAndReleaseBetweenFramesAreBothSeen) {
  InputSources::PressKey(KeyCode::Space);
  InputSources::ReleaseKey(KeyCode::Space);
  EXPECT_THAT(Frame(), ElementsAre("Down", "Hold"));
  EXPECT_THAT(Frame(), ElementsAre("Up"));
}

TEST_F(InputButtonHandlerTest, BlankButtonNameRaisesNothing) {
  // The no-break space U+00A0 is treated as blank, like an ordinary space.
  for (const char* name : {"", " ", "\u00A0"}) {
    Handler->ButtonName = name;
    InputSources::PressKey(KeyCode::Space);
    EXPECT_THAT(Frame(), IsEmpty()) << "'" << name << "'";
    InputSources::ReleaseKey(KeyCode::Space);
    // This frame also lets the release take effect, so the next name starts with the key up and
    // gets a fresh press.
    EXPECT_THAT(Frame(), IsEmpty()) << "'" << name << "'";
  }
  // A blank name is passed over quietly: no events and no error in the log.
  EXPECT_TRUE(Log.Errors().empty());
}

}  // namespace
