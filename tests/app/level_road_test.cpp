// The road of a level, end to end in the real game scene, driven only through the input layer as a
// player drives it: the mouse (through the autoplay pilot), the keyboard, touches and a controller.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/autoplay_pilot.h"
#include "content/game_registration.h"
#include "content/ui/menu_names.h"
#include "engine/assets/json.h"
#include "engine/assets/object_search.h"
#include "engine/core/random.h"
#include "engine/input/input_sources.h"
#include "engine/input/key_code.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"
#include "framework/application_settings_base.h"
#include "gameplay/building.h"
#include "gameplay/building_floor.h"
#include "gameplay/fire.h"
#include "gameplay/game_data_library.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/mouse_look.h"
#include "gameplay/persistent_data_storage.h"
#include "gameplay/placeable.h"
#include "gameplay/shooting/trajectory_simulation.h"
#include "gameplay/victim.h"
#include "gameplay/weapon.h"
#include "support/game/game_scene_fixture.h"

namespace {

using Status = TheGame::GameplayManager::GameplayStatus;
using Engine::InputSources;
using Engine::KeyCode;
// PlayUntil counts its seconds in steps of this, so 3 seconds are about 180 frames.
constexpr float Frame = 1.0f / 60.0f;

class LevelRoadTest : public TestSupport::GameSceneFixture {
 public:
  // Looks the manager up on each call. Loading the scene replaces it, so a reference kept across a
  // load would point at the old one.
  static TheGame::GameplayManager& Gameplay() { return *TheGame::GameplayManager::Instance(); }
  static Status CurrentStatus() { return Gameplay().GameStatus(); }
  static TheGame::PersistentDataStorage& Progress() { return TheGame::PersistentDataStorage::Instance(); }

  /// Loads the game scene at a stored level, as the game does after "Next" or "Retry".
  void LoadLevel(int level) {
    // The level is stored before the load, so that the new scene finds it when it starts; the
    // frame afterwards lets the scene begin.
    Progress().SetCurrentLevel(level);
    Engine::SceneManager::Load(Content::GameSceneName);
    Frames(1);
  }

  /// Runs frames, feeding `input` before each, until `done` or `seconds` of frames have passed.
  void PlayUntil(const std::function<bool()>& done, float seconds, const std::function<void()>& input = {}) {
    // The condition is asked before each frame, the first included, and an empty one runs the full
    // time. Running out of time is not reported, so callers have to check the state afterwards.
    // Frames are counted, not game time, so the loop also ends while the game is paused.
    for (float t = 0; t < seconds && !(done && done()); t += Frame) {
      if (input) input();
      Frames(1);
    }
  }
  void PlayWithPilot(App::AutoplayPilot& pilot, const std::function<bool()>& done, float seconds) {
    PlayUntil(done, seconds, [&] { pilot.BeforeFrame(); });
  }

  /// Presses a key for one frame.
  void Tap(KeyCode key) {
    // The release gets a frame of its own, so a second tap of the same key counts as a new press.
    // Two frames have passed when this returns.
    InputSources::PressKey(key);
    Frames(1);
    InputSources::ReleaseKey(key);
    Frames(1);
  }

  static int BurningFires() {
    int burning = 0;
    // A fire object may exist without burning: it counts only while it has a placeable and that
    // placeable is active.
    for (const TheGame::Fire* fire : Engine::FindObjectsOfTypeInScenes<TheGame::Fire>()) {
      burning += fire->PlaceableRef() != nullptr && fire->PlaceableRef()->IsActive() ? 1 : 0;
    }
    return burning;
  }

  // Like Gun below, takes the first object found. The scene must hold at least one, since front on
  // an empty list is undefined.
  static TheGame::MouseLook& Aim() { return *Engine::FindObjectsOfTypeInScenes<TheGame::MouseLook>().front(); }
  static TheGame::Weapon& Gun() { return *Engine::FindObjectsOfTypeInScenes<TheGame::Weapon>().front(); }
  static bool Spraying() { return Gun().ShotTimer.Status() == Orvane::SuperTimer::TimerStatus::Active; }
  static std::string Selected() {
    const Engine::SceneObject* object = Engine::EventSystem::Current()->CurrentSelectedGameObject();
    return object != nullptr ? object->Name() : std::string();
  }

  // Only objects without a parent count, so a child that shares a screen's name is passed over. A
  // hidden screen and a missing one both give false.
  static bool ScreenShows(const std::string& name) {
    for (const Engine::SceneObject* object : Engine::FindObjectsOfTypeInScenes<Engine::SceneObject>(true)) {
      if (object->Name() == name && object->GetTransform().Parent() == nullptr) return object->ActiveInHierarchy();
    }
    return false;
  }

  Engine::Json ReadProgressFile() const {
    std::ifstream file(DataFolder() / "perstData.txt", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::string content = text.str();
    // The file may begin with a UTF-8 byte order mark, which is not part of the JSON. Searching
    // back from position 0 can match only at the very start.
    if (content.rfind("\xEF\xBB\xBF", 0) == 0) content.erase(0, 3);
    return Engine::Json::parse(content);
  }
};

/// One shipped level and one seed.
class PilotTest : public LevelRoadTest, public ::testing::WithParamInterface<std::tuple<int, std::uint32_t>> {};

TEST_P(PilotTest, ThePilotWinsTheLevel) {
  const auto [level, seed] = GetParam();
  ASSERT_LT(level, static_cast<int>(TheGame::GameDataLibrary::Instance().Levels.size()));
  // Seeded before the load, so that what the scene draws at random while it starts is repeatable
  // too.
  Engine::Random::Seed(seed);
  LoadLevel(level);
  App::AutoplayPilot pilot;
  // Stops at either outcome or after 180 seconds. A run that is out of time has not reached
  // Victory and fails the check below just as a defeat does.
  PlayWithPilot(
      pilot, [] { return CurrentStatus() == Status::Victory || CurrentStatus() == Status::Defeat; }, 180.0f);
  EXPECT_EQ(CurrentStatus(), Status::Victory);
  pilot.BeforeFrame();  // the pilot sees the outcome
  EXPECT_EQ(pilot.LevelsWon(), 1);
  EXPECT_TRUE(Log.Errors().empty()) << ::testing::PrintToString(Log.Errors());
}

// PilotTest takes its levels from a fixed range, so without this count a seventh level would go
// unplayed unnoticed.
TEST_F(LevelRoadTest, EveryShippedLevelIsPlayedByThePilotTest) {
  EXPECT_EQ(TheGame::GameDataLibrary::Instance().Levels.size(), 6u) << "the pilot tests name levels 0 to 5";
}

// Range leaves out its end, so levels 0 to 5 each meet seeds 1 to 3, which makes 18 runs.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, PilotTest,
                         ::testing::Combine(::testing::Range(0, 6), ::testing::Values(1u, 2u, 3u)));

TEST_F(LevelRoadTest, AWonLevelPaysSavesAndLoadsTheNextOneAndTheLastLeadsBackToTheFirst) {
  App::AutoplayPilot pilot;
  const int coinsBefore = Progress().Coins();
  // Waits for the stored level to change and not just for Victory, because the pilot also has to
  // get past the victory screen.
  PlayWithPilot(
      pilot, [] { return Progress().CurrentLevel() == 1; }, 120.0f);
  ASSERT_EQ(Progress().CurrentLevel(), 1) << "the pilot pressed Next on the victory screen";
  EXPECT_EQ(Progress().Coins(), coinsBefore + TheGame::GameDataLibrary::Instance().Levels[0].CoinsGain);
  const Engine::Json saved = ReadProgressFile();
  EXPECT_EQ(saved["_coins"].get<int>(), Progress().Coins());
  EXPECT_EQ(saved["_currentLevel"].get<int>(), 1);
  Frames(2);
  EXPECT_EQ(CurrentStatus(), Status::WaitingForStart) << "the next level waits for its start";
  EXPECT_EQ(TheGame::Building::Instance()->Floors.size(), 6u) << "the second level's tower";

  const int last = static_cast<int>(TheGame::GameDataLibrary::Instance().Levels.size()) - 1;
  LoadLevel(last);
  App::AutoplayPilot lastPilot;
  PlayWithPilot(
      lastPilot, [] { return Progress().CurrentLevel() == 0; }, 180.0f);
  EXPECT_EQ(Progress().CurrentLevel(), 0) << "after the last level the game starts again at the first";
  EXPECT_TRUE(Log.Errors().empty()) << ::testing::PrintToString(Log.Errors());
}

TEST_F(LevelRoadTest, StartedAndLeftAloneTheFirstLevelIsLostAndRetryPlaysItAgain) {
  EXPECT_TRUE(ScreenShows("Start Screen"));
  Tap(KeyCode::Space);
  ASSERT_EQ(CurrentStatus(), Status::Playing);
  EXPECT_FALSE(ScreenShows("Start Screen"));
  PlayUntil([] { return CurrentStatus() != Status::Playing; }, 240.0f);
  ASSERT_EQ(CurrentStatus(), Status::Defeat);
  EXPECT_GE(Engine::Time::Seconds(), 40.0f) << "the fire needs a while to climb four floors";

  PlayUntil([] { return ScreenShows("Defeat Screen"); }, 5.0f);
  ASSERT_TRUE(ScreenShows("Defeat Screen"));
  // The Ref turns false once its manager is destroyed, which shows that Retry loaded the scene
  // anew and did not just reset the old manager.
  const Engine::Ref<TheGame::GameplayManager> lost = Gameplay();
  Tap(KeyCode::Return);  // "Retry" has the focus
  Frames(1);
  EXPECT_FALSE(lost) << "the lost level's scene is gone";
  EXPECT_EQ(CurrentStatus(), Status::WaitingForStart);
  EXPECT_EQ(Progress().CurrentLevel(), 0);
}

TEST_F(LevelRoadTest, PausingStopsTheFireAndTheTimersUntilResumed) {
  Tap(KeyCode::Space);
  PlayUntil({}, 3.0f);
  TheGame::Building& building = *TheGame::Building::Instance();

  Tap(KeyCode::Escape);
  ASSERT_TRUE(Gameplay().IsGameplayPaused());
  const float floorTimer = building.NextFloorTimer.Progress();
  const int burning = BurningFires();
  EXPECT_EQ(Engine::Time::Scale(), 0.0f);
  EXPECT_TRUE(ScreenShows("Pause Screen"));
  // A full minute of frames at time scale 0. The timer is then compared exactly, as even one small
  // step would show a clock that ignores the pause.
  PlayUntil({}, 60.0f);
  EXPECT_EQ(building.NextFloorTimer.Progress(), floorTimer);
  EXPECT_EQ(BurningFires(), burning);
  EXPECT_EQ(CurrentStatus(), Status::Playing);

  Tap(KeyCode::Return);  // "Resume" has the focus
  EXPECT_FALSE(Gameplay().IsGameplayPaused());
  PlayUntil({}, 0.5f);  // the card fades out
  EXPECT_FALSE(ScreenShows("Pause Screen"));
  PlayUntil({}, 1.0f);
  EXPECT_GT(building.NextFloorTimer.Progress(), floorTimer);

  Engine::Platform::SetApplicationPaused(true);  // the window lost focus
  Frames(1);
  EXPECT_TRUE(Gameplay().IsGameplayPaused());
  // Put back so that the platform does not stay marked as paused when the test ends.
  Engine::Platform::SetApplicationPaused(false);
}

TEST_F(LevelRoadTest, ThePauseCardIsWalkedByArrowsEscapeResumesAndMenuLeadsToTheTitle) {
  Tap(KeyCode::Space);
  PlayUntil({}, 1.0f);
  const auto selected = [] { return Selected(); };
  Tap(KeyCode::Escape);
  ASSERT_TRUE(Gameplay().IsGameplayPaused());
  PlayUntil({}, 0.5f);
  std::vector<std::string> walked{selected()};
  // The buttons form a square that is walked round once: right from Resume to Restart, down to
  // Menu, left to Settings and up to Resume again.
  for (const KeyCode arrow : {KeyCode::RightArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::UpArrow}) {
    Tap(arrow);
    walked.push_back(selected());
  }
  EXPECT_EQ(walked, (std::vector<std::string>{"Resume", "Restart", "Menu", "Settings", "Resume"}))
      << "the arrows stay on the card, off the HUD's pause button";

  Tap(KeyCode::Escape);
  EXPECT_FALSE(Gameplay().IsGameplayPaused());
  EXPECT_EQ(CurrentStatus(), Status::Playing);

  Tap(KeyCode::P);  // at once, while the card still fades out: the press pauses and only pauses
  ASSERT_TRUE(Gameplay().IsGameplayPaused());
  PlayUntil({}, 0.5f);
  // This pause has its focus on Resume again, so down leads to Settings and right from there to
  // Menu.
  Tap(KeyCode::DownArrow);
  Tap(KeyCode::RightArrow);
  ASSERT_EQ(selected(), "Menu");
  Tap(KeyCode::Return);
  Frames(1);
  EXPECT_TRUE(ScreenShows(Content::MenuNames::Main));
  EXPECT_EQ(Engine::Time::Scale(), 1.0f) << "the title menu's tower is not frozen";
}

TEST_F(LevelRoadTest, ThePauseCardsSettingsComeBackToItAndTheGameStaysPaused) {
  Tap(KeyCode::Space);
  Tap(KeyCode::Escape);
  PlayUntil({}, 0.5f);
  Tap(KeyCode::DownArrow);  // from Resume to Settings
  Tap(KeyCode::Return);
  PlayUntil({}, 0.5f);
  EXPECT_TRUE(ScreenShows(Content::MenuNames::Settings));
  EXPECT_FALSE(ScreenShows(Content::MenuNames::Pause));
  EXPECT_TRUE(Gameplay().IsGameplayPaused());

  Tap(KeyCode::Escape);  // back to the pause card, not out of the pause
  PlayUntil({}, 0.5f);
  EXPECT_TRUE(ScreenShows(Content::MenuNames::Pause));
  EXPECT_FALSE(ScreenShows(Content::MenuNames::Settings));
  EXPECT_TRUE(Gameplay().IsGameplayPaused());
  EXPECT_EQ(Selected(), "Settings") << "the focus is back where the player left";
  Tap(KeyCode::Escape);
  EXPECT_FALSE(Gameplay().IsGameplayPaused());
  PlayUntil({}, 0.5f);
  // The focus was on Settings when the last pause ended. It is kept while the settings are open,
  // but must not carry over into the next pause.
  Tap(KeyCode::Escape);
  PlayUntil({}, 0.5f);
  EXPECT_EQ(Selected(), "Resume") << "a new pause starts at Resume";
}

TEST_F(LevelRoadTest, TheDefeatCardsMenuButtonLeadsToTheTitle) {
  Tap(KeyCode::Space);
  // Set directly, so the test need not wait for the fire to win. The card still has to appear
  // through the game's own answer to the status.
  Gameplay().SetGameStatus(Status::Defeat);
  PlayUntil([] { return ScreenShows(Content::MenuNames::Defeat); }, 5.0f);
  PlayUntil({}, 0.5f);
  Tap(KeyCode::RightArrow);  // from Retry to Menu
  Tap(KeyCode::Return);
  Frames(1);
  EXPECT_TRUE(ScreenShows(Content::MenuNames::Main));
  EXPECT_EQ(Progress().CurrentLevel(), 0) << "a lost level is played again from the title";
}

TEST_F(LevelRoadTest, ArrowKeysAimAndSpaceSpraysUntilTheLevelIsWon) {
  Tap(KeyCode::Space);
  const auto& jet = *Engine::FindObjectsOfTypeInScenes<TheGame::Shooting::TrajectorySimulation>().front();
  InputSources::PressKey(KeyCode::Space);
  // A player's simple plan: pick the lowest burning fire, steer the jet's landing point onto it.
  KeyCode held[2] = {KeyCode::None, KeyCode::None};
  // Runs before each frame and captures by reference, because it has to remember in the held keys,
  // one for each axis, what it pressed in earlier frames.
  const auto steer = [&] {
    const TheGame::Fire* target = nullptr;
    for (const TheGame::Fire* fire : Engine::FindObjectsOfTypeInScenes<TheGame::Fire>()) {
      if (fire->PlaceableRef()->IsActive() &&
          (target == nullptr || fire->GetTransform().Position().x < target->GetTransform().Position().x)) {
        target = fire;
      }
    }
    // With nothing burning, or no jet to measure, the keys stay as they are.
    if (target == nullptr || jet.Segments().empty()) return;
    // The goal is the collider of the level the fire is at now, not the origin of the fire object,
    // so the aim follows when that level changes.
    const auto& level = target->FireLevels[static_cast<std::size_t>(target->CurrentLevel())];
    const Engine::Vector3 goal = level.Col->GetTransform().Position();
    const Engine::Vector3 end = jet.Segments().back();
    // Within 0.2 no key is wanted, which keeps the aim from swinging back and forth. With the goal
    // at x 3.0, a jet that ends at 2.5 asks for the right arrow, and one that ends at 2.9 for
    // none.
    const KeyCode wanted[2] = {std::abs(goal.x - end.x) < 0.2f ? KeyCode::None
                               : goal.x > end.x                ? KeyCode::RightArrow
                                                               : KeyCode::LeftArrow,
                               std::abs(goal.y - end.y) < 0.2f ? KeyCode::None
                               : goal.y > end.y                ? KeyCode::UpArrow
                                                               : KeyCode::DownArrow};
    for (int axis = 0; axis < 2; ++axis) {
      if (wanted[axis] == held[axis]) continue;
      // The old key is released before the new one is pressed, so opposite arrows are not held
      // together. Keys are sent only when the wish changes.
      if (held[axis] != KeyCode::None) InputSources::ReleaseKey(held[axis]);
      if (wanted[axis] != KeyCode::None) InputSources::PressKey(wanted[axis]);
      held[axis] = wanted[axis];
    }
  };
  PlayUntil([] { return CurrentStatus() != Status::Playing; }, 120.0f, steer);
  EXPECT_EQ(CurrentStatus(), Status::Victory);
  EXPECT_FALSE(Spraying()) << "the end of play lets go of the spray";
}

TEST_F(LevelRoadTest, OneFingerDragsTheAimAndAnotherHoldsTheFireButton) {
  // Touches are given in pixels, so the screen size is fixed first. y counts up from the bottom,
  // which puts the fire button's 1170, 110 low on the right.
  Engine::Platform::SetScreenSize({1280, 720});
  InputSources::TouchBegin(0, {640, 400});  // the first tap starts the level
  Frames(1);
  InputSources::TouchEnd(0, {640, 400});
  Frames(1);
  ASSERT_EQ(CurrentStatus(), Status::Playing);

  const Engine::Quaternion before = Aim().GetTransform().LocalRotation();
  InputSources::TouchBegin(0, {500, 400});
  Frames(1);
  for (int step = 1; step <= 10; ++step) {
    // Moves ten pixels a frame, from 500 to 600. The finger then stays down there while the second
    // one works the fire button.
    InputSources::TouchMove(0, {500.0f + 10.0f * static_cast<float>(step), 400});
    Frames(1);
  }
  const Engine::Quaternion after = Aim().GetTransform().LocalRotation();
  EXPECT_GT(std::abs(after.y - before.y), 0.01f) << "dragging right turns the aim";
  EXPECT_FALSE(Spraying()) << "a finger on the field only aims";

  InputSources::TouchBegin(1, {1280 - 110, 110});  // the fire button in the lower right
  Frames(2);
  EXPECT_TRUE(Spraying());
  InputSources::TouchEnd(1, {1280 - 110, 110});
  Frames(2);
  EXPECT_FALSE(Spraying());
  InputSources::TouchEnd(0, {600, 400});
  Frames(1);
}

TEST_F(LevelRoadTest, TheControllerStickAimsTheTriggerSpraysAndUnpluggingFallsBack) {
  Orvane::ApplicationSettingsBase& settings = Orvane::ApplicationSettingsBase::Instance();
  InputSources::ConnectController(0, "Test Pad");
  Frames(2);
  InputSources::PressControllerButton(0, 0);  // A starts the level
  Frames(1);
  InputSources::ReleaseControllerButton(0, 0);
  Frames(1);
  ASSERT_EQ(CurrentStatus(), Status::Playing);
  EXPECT_EQ(settings.CurrentInputType(), Orvane::InputType::Controller) << "the device used last";

  const Engine::Quaternion before = Aim().GetTransform().LocalRotation();
  InputSources::SetControllerAxis(0, 1, 1.0f);  // left stick up
  Frames(30);
  // Centred again, so that the stick does not go on turning the aim during the trigger check.
  InputSources::SetControllerAxis(0, 1, 0.0f);
  const Engine::Quaternion after = Aim().GetTransform().LocalRotation();
  EXPECT_GT(std::abs(after.x - before.x), 0.01f) << "pushing the stick up raises the aim";

  InputSources::SetControllerAxis(0, 5, 1.0f);  // right trigger
  Frames(2);
  EXPECT_TRUE(Spraying());
  InputSources::SetControllerAxis(0, 5, 0.0f);
  Frames(2);
  EXPECT_FALSE(Spraying());

  InputSources::DisconnectController(0);
  // The fallback need not come at once, so the game gets three seconds of frames to switch.
  PlayUntil({}, 3.0f);
  EXPECT_EQ(settings.CurrentInputType(), Orvane::InputType::MouseAndKeyboard);
}

TEST_F(LevelRoadTest, AVictimsFloorCatchingFireThrowsThemOutAsARagdoll) {
  Tap(KeyCode::Space);
  TheGame::Victim* victim = Engine::FindObjectsOfTypeInScenes<TheGame::Victim>().front();
  ASSERT_NE(victim->OwnerFloor(), nullptr);
  const Engine::Vector3 start = victim->GetTransform().Position();
  // Lights the floor directly, without waiting for the fire to climb. No frame runs before the
  // ragdoll is checked, so the change has to happen within this call.
  victim->OwnerFloor()->ActivateWholeFloor();
  EXPECT_TRUE(victim->IsRagdoll());
  PlayUntil({}, 4.0f);
  // The end is read from one of the ragdoll's bodies, since those do the falling, and compared
  // with where the victim stood before.
  const Engine::Vector3 end = victim->RagdollRigidbodies.front()->GetTransform().Position();
  EXPECT_LT(end.z, 0.0f) << "out in front of the facade";
  EXPECT_LT(end.y, start.y - 2.0f) << "fallen towards the street";
}

}  // namespace
