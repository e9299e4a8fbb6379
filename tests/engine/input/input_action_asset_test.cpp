/*
 * Builds an asset with two action maps and checks how maps and actions are found by name,
 * identifier or path, which additions are refused, and what destroying the asset does to actions
 * in progress. The last case runs the maps against simulated input and lets their callbacks pass
 * control back and forth. Both maps have an action called "Back", which makes lookups by bare name
 * depend on map order.
 */
#include "engine/input/input_action_asset.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/asset_store.h"
#include "engine/core/errors.h"
#include "engine/core/ref.h"
#include "engine/input/input_sources.h"
#include "input_fixture.h"

using namespace Engine;

namespace {

using Phase = InputActionPhase;
using Phases = std::vector<InputActionPhase>;

class InputActionAssetTest : public TestSupport::InputFixture {
 public:
  void SetUp() override {
    InputFixture::SetUp();
    Asset = &AssetStore::Create<InputActionAsset>("Controls");
    Play = &Asset->AddActionMap("Play");
    // A fixed identifier, so that a case can look the map up by a spelling written out by hand.
    Menu = &Asset->AddActionMap("Menu", *InputId::Parse("6f1c2d3e-4a5b-4c6d-8e7f-0123456789ab"));
    Play->AddAction("Fire").AddBinding(InputBinding::Key(KeyCode::Mouse0));
    Play->AddAction("Back");
    Menu->AddAction("Back").AddBinding(InputBinding::Key(KeyCode::Escape));
  }

  InputActionAsset* Asset = nullptr;
  InputActionMap* Play = nullptr;
  InputActionMap* Menu = nullptr;
};

TEST_F(InputActionAssetTest, FindsMapsByNameOrIdentifier) {
  ASSERT_EQ(Asset->ActionMaps().size(), 2u);
  EXPECT_EQ(Asset->FindActionMap("Menu"), Menu);
  // The same identifier in capitals: its hexadecimal letters match in either case.
  EXPECT_EQ(Asset->FindActionMap("6F1C2D3E-4A5B-4C6D-8E7F-0123456789AB"), Menu);
  EXPECT_EQ(Asset->FindActionMap(Play->Id().ToString()), Play);
  EXPECT_EQ(Asset->FindActionMap("Vehicle"), nullptr);
  try {
    // With true as second argument a failed lookup throws instead of returning null, and the
    // message must quote the name that was asked for.
    Asset->FindActionMap("Vehicle", true);
    FAIL() << "asked to throw";
  } catch (const ArgumentOutOfRangeError& error) {
    EXPECT_NE(std::string(error.what()).find("'Vehicle'"), std::string::npos) << error.what();
  }

  Menu->SetName("Pause");
  EXPECT_EQ(Asset->FindActionMap("Menu"), nullptr);
  EXPECT_EQ(Asset->FindActionMap(Menu->Id().ToString()), Menu) << "a renamed map is still found by its identifier";
}

TEST_F(InputActionAssetTest, FindsActionsInMapOrderOrByMapAndActionPath) {
  InputAction* playBack = Play->FindAction("Back");
  InputAction* menuBack = Menu->FindAction("Back");
  // Play was added before Menu, so its "Back" wins although Menu has one too.
  EXPECT_EQ(Asset->FindAction("Back"), playBack) << "the first map that has it";
  EXPECT_EQ(Asset->FindAction("Menu/Back"), menuBack);
  EXPECT_EQ(Asset->FindAction(Menu->Id().ToString() + "/" + menuBack->Id().ToString()), menuBack);
  EXPECT_EQ(Asset->FindAction(menuBack->Id().ToString()), menuBack);
  // The map exists but lacks the action. The search must not fall back to "Fire" in Play, since
  // the path names its map.
  EXPECT_EQ(Asset->FindAction("Menu/Fire"), nullptr);
  EXPECT_EQ(Asset->FindAction("Vehicle/Back"), nullptr);
  EXPECT_THROW(Asset->FindAction("Menu/Fire", true), ArgumentOutOfRangeError);
}

TEST_F(InputActionAssetTest, MapNamesAndIdentifiersAreUnique) {
  EXPECT_THROW(Asset->AddActionMap("Play"), InvalidOperationError);
  EXPECT_THROW(Asset->AddActionMap("Vehicle", Menu->Id()), InvalidOperationError);
  EXPECT_THROW(Asset->AddActionMap(""), ArgumentOutOfRangeError);
  EXPECT_THROW(Asset->AddActionMap("Vehicle", InputId{}), ArgumentOutOfRangeError);
  // The refused additions must leave nothing behind.
  EXPECT_EQ(Asset->ActionMaps().size(), 2u);
}

TEST_F(InputActionAssetTest, DestroyingTheAssetCancelsItsActionsAndItsMapsReadDestroyed) {
  InputAction& fire = *Asset->FindAction("Fire");
  TestSupport::ActionRecorder recorder(fire);
  Ref<InputActionMap> play(*Play);
  Play->Enable();
  InputSources::PressMouseButton(0);
  Frames(1);
  // Drops the start and the performance of the press, so that the record below holds only what
  // destroying the asset causes.
  recorder.Calls.clear();

  Object::Destroy(Asset);  // between frames: at once
  EXPECT_FALSE(play);
  EXPECT_EQ(recorder.TakePhases(), (Phases{Phase::Canceled}));
  EXPECT_FALSE(fire.IsEnabled());
  InputSources::ReleaseMouseButton(0);
  Frames(1);
  EXPECT_TRUE(recorder.Calls.empty());
}

TEST_F(InputActionAssetTest, MenuAndPlayMapsHandControlToEachOther) {
  // The game's typical use: Escape in play opens the menu, Escape in the menu closes it.
  InputAction& pause = *Play->FindAction("Back");
  pause.AddBinding(InputBinding::Key(KeyCode::Escape));
  InputAction& resume = *Menu->FindAction("Back");
  int opened = 0;
  int closed = 0;
  // Runs while Escape is still down and enables a map with an action on that same key. A button
  // held when it is enabled waits for a new press, so the first tap gives opened 1 and closed 0,
  // and only the second tap gives closed 1.
  pause.Performed.Add([&](const InputActionCallbackContext&) {
    ++opened;
    Play->Disable();
    Menu->Enable();
  });
  resume.Performed.Add([&](const InputActionCallbackContext&) {
    ++closed;
    Menu->Disable();
    Play->Enable();
  });
  Play->Enable();
  Tap(KeyCode::Escape);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 0) << "the press that opened the menu does not close it";
  EXPECT_TRUE(Menu->IsEnabled());
  Tap(KeyCode::Escape);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(Play->IsEnabled());
  EXPECT_FALSE(Menu->IsEnabled());
}

}  // namespace
