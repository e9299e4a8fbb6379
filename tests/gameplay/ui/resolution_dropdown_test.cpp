/*
 * Checks a dropdown that shows and sets the screen size. The adapter builds its options from a
 * list of sizes, selects the one equal to the platform's size when it is enabled, and resizes the
 * screen when the selection moves. The tests set the platform's size, create or reopen the
 * dropdown, and then compare the caption, the index and the size that results.
 */
#include "gameplay/ui/resolution_dropdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/errors.h"
#include "engine/platform/platform.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "settings_dropdown_fixture.h"

using Engine::Platform;
using Engine::Vector2Int;
using TheGame::UI::ResolutionDropdown;

namespace {

// The platform's screen size is static state, so each test sets the size it needs before a live
// dropdown is created.
class ResolutionDropdownTest : public SettingsUiTest::SettingsDropdownFixture {
 public:
  ResolutionDropdown& MakeResolutionDropdown(
      std::vector<ResolutionDropdown::ResolutionDropdownItem> items = ResolutionDropdown::DefaultResolutions()) {
    Engine::Dropdown& dropdown = MakeDropdown("Resolution");
    ResolutionDropdown& adapter = dropdown.GetSceneObject().AddComponent<ResolutionDropdown>();
    // Set while the object waits for its activation, since that is when the options are built and
    // the current size is looked up.
    adapter.ResolutionsList = std::move(items);
    dropdown.GetSceneObject().SetActive(true);
    return adapter;
  }

  /// Reopens the menu: the adapter is disabled and enabled again.
  static void Reopen(ResolutionDropdown& adapter) {
    adapter.GetSceneObject().SetActive(false);
    adapter.GetSceneObject().SetActive(true);
  }
};

TEST_F(ResolutionDropdownTest, TheResetHookWritesTheFourteenCommonSizes) {
  Engine::SceneObject& menu = Engine::AssetStore::CreateTemplate("ResolutionMenu");
  Engine::Dropdown& templateDropdown = menu.AddComponent<Engine::Dropdown>();
  const ResolutionDropdown& authored = menu.AddComponent<ResolutionDropdown>();
  EXPECT_EQ(authored.CachedDropdown.Get(), &templateDropdown);
  const struct {
    // A size's position in this table is its index in the dropdown, which the other tests rely on:
    // 1024*768 is 1, 1280*720 is 2 and 1920*1080 is 10.
    int Width;
    int Height;
    const char* Text;
  } expected[] = {{800, 600, "800*600"},     {1024, 768, "1024*768"},   {1280, 720, "1280*720"},
                  {1280, 800, "1280*800"},   {1280, 1024, "1280*1024"}, {1360, 768, "1360*768"},
                  {1366, 768, "1366*768"},   {1440, 900, "1440*900"},   {1600, 900, "1600*900"},
                  {1680, 1050, "1680*1050"}, {1920, 1080, "1920*1080"}, {1920, 1200, "1920*1200"},
                  {2560, 1080, "2560*1080"}, {2560, 1440, "2560*1440"}};
  ASSERT_EQ(authored.ResolutionsList.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const auto& item = authored.ResolutionsList[i];
    EXPECT_EQ(item.Width, expected[i].Width) << i;
    EXPECT_EQ(item.Height, expected[i].Height) << i;
    EXPECT_EQ(item.Text, expected[i].Text) << i;
    EXPECT_EQ(item.Image, nullptr) << i;
  }

  // Three listed sizes are 1280 wide, at positions 2, 3 and 4. Expecting 4 shows that the height
  // is compared too.
  Platform::SetScreenSize({1280, 1024});
  Engine::SceneObject& live = Engine::Instantiate(menu, &Root().GetTransform(), false);
  const Engine::Dropdown& dropdown = *live.GetComponent<ResolutionDropdown>()->CachedDropdown;
  EXPECT_EQ(&dropdown, live.GetComponent<Engine::Dropdown>());
  ASSERT_EQ(dropdown.Options().size(), 14u);
  EXPECT_EQ(dropdown.Options()[13].Text, "2560*1440");
  EXPECT_EQ(dropdown.Value(), 4);
}

TEST_F(ResolutionDropdownTest, AListedScreenSizeIsShownAndKept) {
  // Shares its height with 1024*768 and 1360*768, which come earlier in the list, so the width has
  // to match as well to reach index 6.
  Platform::SetScreenSize({1366, 768});
  ResolutionDropdown& adapter = MakeResolutionDropdown();
  EXPECT_EQ(CaptionShown(), "1366*768");
  EXPECT_EQ(adapter.GetValue(), 6);
  EXPECT_EQ(Platform::ScreenSize(), Vector2Int(1366, 768));
}

// A size that is not listed selects item 0, and the screen is resized only if that moves the
// selection. At creation the widget is already at 0, so 1000 x 700 stays; after item 2 was chosen,
// reopening moves it to 0 and sets 800 x 600.
TEST_F(ResolutionDropdownTest, AnUnlistedScreenSizeSelectsTheFirstItemAndAppliesItOnlyWhenTheSelectionMoves) {
  Platform::SetScreenSize({1000, 700});
  ResolutionDropdown& adapter = MakeResolutionDropdown();
  EXPECT_EQ(CaptionShown(), "800*600");
  EXPECT_EQ(Platform::ScreenSize(), Vector2Int(1000, 700));  // the widget already showed the first option

  // Moves the widget off item 0, without which the reopening below would leave the screen alone.
  Choose(2);
  EXPECT_EQ(Platform::ScreenSize(), Vector2Int(1280, 720));
  adapter.GetSceneObject().SetActive(false);
  Platform::SetScreenSize({1000, 700});  // the window was resized by hand
  adapter.GetSceneObject().SetActive(true);
  EXPECT_EQ(CaptionShown(), "800*600");
  EXPECT_EQ(Platform::ScreenSize(), Vector2Int(800, 600));
}

TEST_F(ResolutionDropdownTest, ChoosingASizeKeepsTheFullScreenState) {
  Platform::SetScreenSize({1280, 720});
  MakeResolutionDropdown();
  for (bool fullScreen : {true, false}) {
    Platform::SetFullScreen(fullScreen);
    Choose(10);
    EXPECT_EQ(CaptionShown(), "1920*1080");
    EXPECT_EQ(Platform::ScreenSize(), Vector2Int(1920, 1080)) << fullScreen;
    EXPECT_EQ(Platform::FullScreen(), fullScreen);
    // Leaves item 10, so that choosing it in the next round is a move again and sets the size in
    // the other full-screen state.
    Choose(1);
    EXPECT_EQ(Platform::ScreenSize(), Vector2Int(1024, 768)) << fullScreen;
    EXPECT_EQ(Platform::FullScreen(), fullScreen);
  }
}

TEST_F(ResolutionDropdownTest, TheCurrentSizeIsNotSetAgainAndReopeningFollowsResizesElsewhere) {
  Platform::SetScreenSize({1440, 900});
  ResolutionDropdown& adapter = MakeResolutionDropdown();
  // Index 7 is 1440*900, the size already in use.
  adapter.SetValue(7);
  EXPECT_EQ(Platform::ScreenSize(), Vector2Int(1440, 900));

  Platform::SetScreenSize({2560, 1080});
  EXPECT_EQ(CaptionShown(), "1440*900");  // a closed-over widget does not follow until reopened
  // Enabling looks the size up again and finds it at index 12. The selection moves, but the screen
  // already has that size and keeps it.
  Reopen(adapter);
  EXPECT_EQ(CaptionShown(), "2560*1080");
  EXPECT_EQ(Platform::ScreenSize(), Vector2Int(2560, 1080));
}

TEST_F(ResolutionDropdownTest, DuplicateSizesSelectTheFirstMatch) {
  Platform::SetScreenSize({1600, 900});
  // 1600 x 900 is listed at positions 1 and 2, and the search takes the earlier one.
  ResolutionDropdown& adapter =
      MakeResolutionDropdown({{1280, 720, "HD", nullptr}, {1600, 900, "HD+", nullptr}, {1600, 900, "Again", nullptr}});
  EXPECT_EQ(adapter.GetValue(), 1);
  EXPECT_EQ(CaptionShown(), "HD+");
}

TEST_F(ResolutionDropdownTest, AnIndexOutsideTheListIsRefusedAndTheScreenStays) {
  Platform::SetScreenSize({1280, 720});
  ResolutionDropdown& adapter = MakeResolutionDropdown();
  // One below the first index and one past the last of the fourteen items.
  for (int index : {-1, 14}) EXPECT_THROW(adapter.SetValue(index), Engine::ArgumentOutOfRangeError) << index;
  EXPECT_EQ(Platform::ScreenSize(), Vector2Int(1280, 720));
}

TEST_F(ResolutionDropdownTest, AfterTheAdapterIsDestroyedTheDropdownNoLongerResizes) {
  Platform::SetScreenSize({1280, 720});
  ResolutionDropdown& adapter = MakeResolutionDropdown();
  Engine::Dropdown& dropdown = *adapter.CachedDropdown;
  Engine::Object::DestroyImmediately(&adapter);
  EXPECT_EQ(dropdown.OnValueChanged.ListenerCount(), 0u);
  // The widget goes from item 2 to item 0, a move that would have set 800 x 600 while the adapter
  // was listening.
  Choose(0);
  EXPECT_EQ(dropdown.Value(), 0);
  EXPECT_EQ(Platform::ScreenSize(), Vector2Int(1280, 720));
}

}  // namespace
