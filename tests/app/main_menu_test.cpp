// The title menu, driven through the input layer as a player drives it: the mouse, the keyboard and a controller.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/screen_reader.h"
#include "content/game_registration.h"
#include "content/ui/menu_names.h"
#include "engine/assets/object_search.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input_sources.h"
#include "engine/input/key_code.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_system.h"
#include "gameplay/building.h"
#include "gameplay/persistent_data_storage.h"
#include "gameplay/ui/coins_view.h"
#include "support/game/label_fit.h"
#include "support/runtime_fixture.h"

namespace {

using App::ScreenReader::Find;
using Engine::InputSources;
using Engine::KeyCode;

// Fixture for the title menu: each test begins on the first scene with its menu settled. Input
// goes in through the static InputSources and is answered while Frames runs, so the helpers run a
// frame after each change. The helpers are public because the lambdas in the test of the three
// ways to play call them through a MainMenuTest reference, which protected access would refuse.
class MainMenuTest : public TestSupport::RuntimeFixture {
 public:
  // The game's content is registered before RunStartup asks for its first scene. A failed
  // ASSERT_TRUE here returns before the frames run, and the test body is then skipped.
  void SetUp() override {
    RuntimeFixture::SetUp();
    Content::RegisterGame(Runtime());
    ASSERT_TRUE(Runtime().RunStartup(Content::FirstSceneName));
    Frames(30);  // the menu settles
  }

  // Press and release get a frame each, so that one frame sees the key down and the next sees it
  // up. Without the release, a second Tap of the same key would not be a new press; the walk with
  // the arrows relies on that.
  void Tap(KeyCode key) {
    InputSources::PressKey(key);
    Frames(1);
    InputSources::ReleaseKey(key);
    Frames(1);
  }

  /// Moves the mouse onto the control at `path` and clicks it.
  void Click(const std::string& path) {
    const Engine::SceneObject* control = Find(path);
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on without
    // the click.
    ASSERT_NE(control, nullptr) << path;
    const auto centre = App::ScreenReader::CentreOf(*control);
    ASSERT_TRUE(centre) << path << " is not on the screen";
    InputSources::MoveMouse(*centre);
    // The pointer rests on the control for a frame before the button goes down.
    Frames(1);
    InputSources::PressMouseButton(0);
    Frames(1);
    InputSources::ReleaseMouseButton(0);
    Frames(1);
  }

  // Gives the bare object name, not its path, and an empty string when nothing has the focus. An
  // event system must be current.
  static std::string Selected() {
    const Engine::SceneObject* selected = Engine::EventSystem::Current()->CurrentSelectedGameObject();
    return selected != nullptr ? selected->Name() : "";
  }

  static std::string Card(const std::string& child) { return std::string(Content::MenuNames::Main) + "/Card/" + child; }
};

TEST_F(MainMenuTest, OpensAloneWithTheTitleTheCoinsTheLevelAndPlayInFocus) {
  // Comparing the whole list also catches a second menu left open behind the expected one.
  EXPECT_EQ(App::ScreenReader::OpenMenus(), std::vector<std::string>{Content::MenuNames::Main});
  EXPECT_EQ(App::ScreenReader::TextAt(Card("Title")), "<b>Tower Blaze</b>");
  EXPECT_EQ(App::ScreenReader::TextAt(Card("Play/Caption")), "Play");
  EXPECT_EQ(App::ScreenReader::TextAt(Card("Coins/Value")), "0");
  EXPECT_EQ(App::ScreenReader::TextAt(Card("Level/Number")), "1");
  EXPECT_EQ(Selected(), "Play");
  // The single slash names every level, Card included, while the double slash leaves Card out;
  // both must lead to the same object, so the pointers are compared.
  EXPECT_EQ(Find(std::string(Content::MenuNames::Main) + "//Play"), Find(Card("Play")))
      << "a double slash looks deeper";
  EXPECT_EQ(Find(Card("Nothing")), nullptr);
  EXPECT_TRUE(Find(Card("Quit"))->ActiveInHierarchy()) << "a desktop has a Quit button";
  const auto misfits = TestSupport::FindLabelMisfits();
  EXPECT_TRUE(misfits.empty()) << ::testing::PrintToString(misfits);
  EXPECT_TRUE(Log.Errors().empty()) << ::testing::PrintToString(Log.Errors());
}

TEST_F(MainMenuTest, ShopAndSettingsOpenFromTheirButtonsTheirLabelsFitAndEscapeComesBack) {
  for (const auto& [button, menu] :
       {std::pair{"Shop", Content::MenuNames::Shop}, std::pair{"Settings", Content::MenuNames::Settings}}) {
    SCOPED_TRACE(button);
    Click(Card(button));
    // The change of menu gets 30 frames to finish before the list of open menus is read.
    Frames(30);
    EXPECT_EQ(App::ScreenReader::OpenMenus(), std::vector<std::string>{menu});
    const auto misfits = TestSupport::FindLabelMisfits();
    EXPECT_TRUE(misfits.empty()) << ::testing::PrintToString(misfits);
    // Escape also prepares the next pass, since the Settings button can only be clicked once the
    // title menu is back.
    Tap(KeyCode::Escape);
    Frames(30);
    EXPECT_EQ(App::ScreenReader::OpenMenus(), std::vector<std::string>{Content::MenuNames::Main});
    EXPECT_EQ(Selected(), button) << "the focus is back on the button that led away";
  }
  EXPECT_TRUE(Log.Errors().empty()) << ::testing::PrintToString(Log.Errors());
}

TEST_F(MainMenuTest, TheTowerOfTheLevelBurnsAndTurnsToMusic) {
  const TheGame::Building* building = TheGame::Building::Instance();
  ASSERT_NE(building, nullptr);
  // The turn is measured on the root of the building's hierarchy. This is a reference, so the
  // second Forward() reads the new pose, while `before` keeps a copy of the old one.
  Engine::Transform& tower = TheGame::Building::Instance()->GetTransform().Root();
  const Engine::Vector3 before = tower.Forward();
  Frames(120);
  const Engine::Vector3 after = tower.Forward();
  // Only x and z are compared, so a turn about the vertical axis shows. From (0, 0, 1), a turn of
  // 3 degrees changes x by about 0.052 and z by about 0.001, just over the limit.
  EXPECT_GT(std::abs(after.x - before.x) + std::abs(after.z - before.z), 0.05f) << "the tower turns";
  bool musicPlays = false;
  for (const Engine::AudioSource* source : Engine::FindObjectsOfTypeInScenes<Engine::AudioSource>()) {
    // Other sources may be silent or playing; one playing source on an object called "Music" is
    // enough, and a later one cannot undo the hit.
    musicPlays = musicPlays || (source->GetSceneObject().Name() == "Music" && source->IsPlaying());
  }
  EXPECT_TRUE(musicPlays);
}

TEST_F(MainMenuTest, PlayStartsTheLevelByMouseByKeyboardAndByController) {
  const struct {
    const char* Way;
    std::function<void(MainMenuTest&)> Press;
  } ways[] = {{"mouse", [](MainMenuTest& t) { t.Click(Card("Play")); }},
              {"keyboard", [](MainMenuTest& t) { t.Tap(KeyCode::Return); }},
              {"controller", [](MainMenuTest&) {
                 InputSources::ConnectController(0, "Pad");
                 // Unlike Click and Tap, this leaves the button down and runs no frame; the loop
                 // below runs the frames and then releases it.
                 InputSources::PressControllerButton(0, 0);
               }}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.Way);
    // The pass before ended in the level, so each way starts again from a freshly loaded title
    // menu.
    Engine::SceneManager::Load(Content::MainMenuSceneName);
    Frames(30);
    way.Press(*this);
    Frames(3);
    InputSources::ReleaseControllerButton(0, 0);
    EXPECT_NE(Find("HUD"), nullptr) << "the level is loaded";
    // With the HUD found and the title menu gone, the level has replaced the menu rather than been
    // laid over it.
    EXPECT_EQ(Find(Content::MenuNames::Main), nullptr);
  }
}

TEST_F(MainMenuTest, TheArrowsWalkEveryButtonAndQuitAsksTheGameToEnd) {
  // The first entry is the focus before any key, so three taps give four names, and their order is
  // checked as well.
  std::vector<std::string> walked{Selected()};
  for (int step = 0; step < 3; ++step) {
    Tap(KeyCode::DownArrow);
    walked.push_back(Selected());
  }
  EXPECT_EQ(walked, (std::vector<std::string>{"Play", "Shop", "Settings", "Quit"}));
  EXPECT_TRUE(Find(Card("Quit/Focus"))->ActiveInHierarchy()) << "the focused button is framed";
  EXPECT_FALSE(Find(Card("Play/Focus"))->ActiveInHierarchy()) << "and only that one";
  // Checked before the key press, so that the request seen afterwards can only come from it.
  // Return acts on Quit because the walk above ended there.
  EXPECT_FALSE(Engine::Platform::QuitRequested());
  Tap(KeyCode::Return);
  EXPECT_TRUE(Engine::Platform::QuitRequested());
}

}  // namespace
