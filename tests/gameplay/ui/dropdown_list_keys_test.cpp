/*
 * Checks that an open dropdown list takes key handling away from the menu behind it and hands it
 * back afterwards. The fixture activates the menu's group, whose Escape handler counts its calls.
 * The tests then open, close or disable parts of the dropdown, compare the active group with the
 * expected one, and tap Escape to see who really gets the key.
 */
#include "gameplay/ui/dropdown_list_keys.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/input/input_sources.h"
#include "engine/scene/scene_object.h"
#include "framework/inputs/input_handlers_group.h"
#include "framework/inputs/input_key_handler.h"
#include "gameplay/application_settings.h"
#include "settings_dropdown_fixture.h"

using Engine::InputSources;
using Engine::KeyCode;
using Orvane::Inputs::InputHandlersGroup;
using Orvane::Inputs::InputKeyHandler;
using TheGame::UI::DropdownListKeys;

namespace {

/// A menu whose key group holds an Escape handler, with a dropdown whose "List Keys" child holds
/// an empty key group and the DropdownListKeys, as the game's dropdowns are built.
class DropdownListKeysTest : public SettingsUiTest::SettingsDropdownFixture {
 public:
  void SetUp() override {
    SettingsDropdownFixture::SetUp();
    Engine::AssetStore::Create<TheGame::ApplicationSettings>("Settings");
    // The activation stack is static, so groups left on it by an earlier test would otherwise sit
    // beneath this menu.
    InputHandlersGroup::ClearActivationStack();

    Engine::SceneObject& menu = TestScene().CreateObject("Menu Keys");
    MenuKeys = &menu.AddComponent<InputHandlersGroup>();
    auto& escape = menu.CreateChild("Back").AddComponent<InputKeyHandler>();
    escape.Key = KeyCode::Escape;
    escape.OnKeyDown.AddListener([this] { ++MenuEscapes; });

    List = &MakeDropdown("Dropdown");
    List->AddOptions(std::vector<std::string>{"One", "Two", "Three"});
    Engine::SceneObject& listKeys = List->GetSceneObject().CreateChild("List Keys");
    ListKeys = &listKeys.AddComponent<InputHandlersGroup>();
    Holder = &listKeys.AddComponent<DropdownListKeys>();
    // Wired before the activation below, so the holder already has its dropdown when it is
    // enabled.
    Holder->Dropdown = *List;
    List->GetSceneObject().SetActive(true);
    Frames(1);  // the Escape handler joins the menu's group
    MenuKeys->ActivateGroup();
  }
  void TearDown() override {
    InputSources::Reset();
    SettingsDropdownFixture::TearDown();
  }

  /// Whether one tap of Escape reaches the menu.
  bool EscapeReachesTheMenu() {
    // Comparing with the count before the tap lets a test call this repeatedly. Releasing the key
    // and running a second frame makes the next call start from a key that is up.
    const int before = MenuEscapes;
    InputSources::PressKey(KeyCode::Escape);
    Frames(1);
    InputSources::ReleaseKey(KeyCode::Escape);
    Frames(1);
    return MenuEscapes > before;
  }

  InputHandlersGroup* MenuKeys = nullptr;
  InputHandlersGroup* ListKeys = nullptr;
  DropdownListKeys* Holder = nullptr;
  Engine::Dropdown* List = nullptr;
  int MenuEscapes = 0;
};

TEST_F(DropdownListKeysTest, AnOpenListSilencesTheMenusKeysUntilItCloses) {
  ASSERT_TRUE(EscapeReachesTheMenu());

  // The second round shows that the hand-back leaves the holder able to take the keys again.
  for (int round = 0; round < 2; ++round) {
    List->Show();
    ASSERT_TRUE(List->IsExpanded());
    Frames(1);
    EXPECT_EQ(InputHandlersGroup::ActiveGroup(), ListKeys) << round;
    EXPECT_FALSE(EscapeReachesTheMenu()) << round;
    EXPECT_TRUE(List->IsExpanded()) << "nothing but the list's own cancel closes it";

    List->Hide();
    EXPECT_EQ(InputHandlersGroup::ActiveGroup(), ListKeys) << "the hand-back waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(InputHandlersGroup::ActiveGroup(), MenuKeys) << round;
    EXPECT_TRUE(EscapeReachesTheMenu()) << round;
  }
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(DropdownListKeysTest, DisablingTheHolderWhileTheListIsOpenHandsControlBack) {
  List->Show();
  Frames(1);
  ASSERT_EQ(InputHandlersGroup::ActiveGroup(), ListKeys);
  // No frame runs before the next check: disabling hands the keys back at once, whereas closing
  // the list waits for the frame to end.
  Holder->SetEnabled(false);
  EXPECT_EQ(InputHandlersGroup::ActiveGroup(), MenuKeys);
  EXPECT_TRUE(EscapeReachesTheMenu());

  Holder->SetEnabled(true);  // the list is still open: the holder takes the keys again
  Frames(1);
  EXPECT_EQ(InputHandlersGroup::ActiveGroup(), ListKeys);
  EXPECT_FALSE(EscapeReachesTheMenu());
}

TEST_F(DropdownListKeysTest, WithoutAKeyGroupOfItsOwnTheHolderLeavesTheMenusKeysAlone) {
  // The holder stays on its object without a group to activate, so opening and closing the list
  // must change nothing and log nothing.
  Engine::Object::DestroyImmediately(ListKeys);
  List->Show();
  Frames(1);
  EXPECT_EQ(InputHandlersGroup::ActiveGroup(), MenuKeys);
  EXPECT_TRUE(EscapeReachesTheMenu());
  List->Hide();
  Frames(1);
  EXPECT_EQ(InputHandlersGroup::ActiveGroup(), MenuKeys);
  EXPECT_TRUE(Log.Errors().empty());
}

}  // namespace
