/*
 * Checks that a toggle mirrors the window's full-screen state and switches it when clicked.
 * Closing and reopening the menu disables and enables the adapter, which must then copy the
 * platform's state into the toggle without sending a request back. A counter on the screen
 * listener tells the two directions apart.
 */
#include "gameplay/ui/full_screen_toggle.h"

#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_fixture.h"

using Engine::Platform;
using Engine::Vector2Int;
using TheGame::UI::FullScreenToggle;

namespace {

/// A settings menu with one 40 x 40 full-screen toggle at (100, 100) on a 1024 x 768 window; the
/// window's requests to follow the screen settings are counted.
class FullScreenToggleTest : public UiTest::UiFixture {
 public:
  // The centre of the toggle: 100 + 40 / 2 = 120 on both axes.
  static constexpr Engine::Vector2 TogglePoint{120, 120};

  void SetUp() override {
    UiFixture::SetUp();
    Platform::SetScreenSize({1024, 768});
    // Added after the size is set, so that call is not counted.
    Platform::AddScreenListener([this] { ++WindowRequests; });
    Menu = &MakeElement(Root(), "Menu", {0, 0}, {800, 600}).GetSceneObject();
  }

  FullScreenToggle& MakeToggle() {
    Engine::SceneObject& object = MakeImage(*Menu, "FullScreen", {100, 100}, {40, 40}).GetSceneObject();
    // The adapter must not be enabled before it is on the object together with its toggle.
    object.SetActive(false);
    object.AddComponent<Engine::Toggle>();
    FullScreenToggle& adapter = object.AddComponent<FullScreenToggle>();
    object.SetActive(true);
    return adapter;
  }

  Engine::SceneObject* Menu = nullptr;
  int WindowRequests = 0;
};

TEST_F(FullScreenToggleTest, EnablingShowsTheWindowsStateWithoutSwitchingIt) {
  Platform::SetFullScreen(true);
  // Drops whatever the direct platform call above added, leaving the count to the adapter alone.
  WindowRequests = 0;
  const FullScreenToggle& adapter = MakeToggle();
  EXPECT_TRUE(adapter.CachedToggle->IsOn());
  EXPECT_EQ(WindowRequests, 0);

  // The window starts full screen, so each value differs from the one before and every reopening
  // has to move the toggle.
  for (const bool fullScreen : {false, true, false}) {
    Menu->SetActive(false);
    Platform::SetFullScreen(fullScreen);  // switched elsewhere while the menu is closed
    WindowRequests = 0;
    Menu->SetActive(true);
    EXPECT_EQ(adapter.CachedToggle->IsOn(), fullScreen);
    EXPECT_EQ(Platform::FullScreen(), fullScreen);
    EXPECT_EQ(WindowRequests, 0) << "showing " << fullScreen << " asked the window to switch";
  }
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(FullScreenToggleTest, EachStateTheToggleTakesSwitchesTheWindowAtOnceAndKeepsItsSize) {
  const FullScreenToggle& adapter = MakeToggle();
  ASSERT_FALSE(adapter.CachedToggle->IsOn());
  for (const bool expected : {true, false, true}) {
    Click(TogglePoint);
    EXPECT_EQ(adapter.CachedToggle->IsOn(), expected);
    EXPECT_EQ(Platform::FullScreen(), expected);
    EXPECT_EQ(Platform::ScreenSize(), Vector2Int(1024, 768)) << expected;
  }
  // One request for each of the three clicks.
  EXPECT_EQ(WindowRequests, 3);

  Menu->SetActive(false);
  Menu->SetActive(true);
  EXPECT_TRUE(adapter.CachedToggle->IsOn());
  EXPECT_EQ(WindowRequests, 3) << "reopening asks for nothing new";
  EXPECT_TRUE(Log.Errors().empty());
}

}  // namespace
