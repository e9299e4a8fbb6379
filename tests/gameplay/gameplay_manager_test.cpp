/*
 * Checks how a gameplay manager turns writes to its status and its pause flag into timer switches
 * and events, and which writes it ignores. The fixture attaches a labelled listener to each of the
 * manager's events and timers, so a test can compare the Journal with the exact order of
 * reactions. Status and pause are separate tracks: the status switches the playing, defeat and
 * victory timers, the flag switches the pause and unpause timers. Tests that need preparation
 * clear the journal afterwards, so that only the step under test is left in it.
 */
#include "gameplay/gameplay_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "framework/super_timer.h"
#include "support/runtime_fixture.h"

using Orvane::SuperTimer;
using TheGame::GameplayManager;
using GameplayStatus = TheGame::GameplayManager::GameplayStatus;
using TimerStatus = Orvane::SuperTimer::TimerStatus;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

class GameplayManagerTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Manager = &TestScene().CreateObject("Manager").AddComponent<GameplayManager>();
    Note(Manager->OnPause, "OnPause");
    Note(Manager->OnUnpause, "OnUnpause");
    Note(Manager->OnStartPlaying, "OnStartPlaying");
    Note(Manager->OnDefeat, "OnDefeat");
    Note(Manager->OnVictory, "OnVictory");
    Record(Manager->PauseTimer, "Pause");
    Record(Manager->UnpauseTimer, "Unpause");
    Record(Manager->PlayingTimer, "Playing");
    Record(Manager->DefeatTimer, "Defeat");
    Record(Manager->VictoryTimer, "Victory");
  }

  void Note(Engine::BoundEvent<>& event, const std::string& text) {
    // The text is captured by value because Record passes temporaries such as label + ":start",
    // which are gone once this call returns. The captured this means the listener must not run
    // after the fixture is destroyed.
    event.AddListener([this, text] { Journal.push_back(text); });
  }
  /// Notes the timer's start, stop and completion as "<label>:<event>".
  void Record(SuperTimer& timer, const std::string& label) {
    // Set for all five timers before any test runs; the expected journals below count on both
    // starts and stops being reported.
    timer.NeedOnStart = timer.NeedOnStop = true;
    Note(timer.OnStart, label + ":start");
    Note(timer.OnStop, label + ":stop");
    Note(timer.OnComplete, label + ":complete");
  }

  GameplayManager* Manager = nullptr;
  std::vector<std::string> Journal;
};

TEST_F(GameplayManagerTest, StartsWaitingAndUnpausedAsTheOneInstance) {
  EXPECT_EQ(GameplayManager::Instance(), Manager);
  EXPECT_EQ(Manager->GameStatus(), GameplayStatus::WaitingForStart);
  EXPECT_FALSE(Manager->IsGameplayPaused());
  // The numbers themselves are pinned, so renumbering the enumeration fails here even if the names
  // stay.
  EXPECT_EQ(static_cast<int>(GameplayStatus::Defeat), 9);
  EXPECT_EQ(static_cast<int>(GameplayStatus::Victory), 10);
}

struct StatusCase {
  const char* Name;
  // Put in place silently before the write, so it leaves nothing in the journal.
  GameplayStatus From;
  GameplayStatus To;
  // The whole journal after the write, in order; an empty list means that no timer was switched
  // and no event raised.
  std::vector<std::string> Expected;
  /// Status timers after the write: Playing, Defeat, Victory.
  std::vector<TimerStatus> Timers;
};

// GoogleTest finds this overload by its name and prints the case name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.Name; }

class GameplayStatusChange : public GameplayManagerTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(GameplayStatusChange, SwitchesTheStatusTimersInOrderThenRaisesTheEvent) {
  // The initial setter only stores the value. Going through SetGameStatus here would already
  // switch the timers and raise an event.
  Manager->SetInitialStatus(GetParam().From);
  // Every status timer runs, so that each stop shows in the journal.
  for (SuperTimer* timer : {&Manager->PlayingTimer, &Manager->DefeatTimer, &Manager->VictoryTimer}) timer->Start();
  // Drops the three starts just made, which would otherwise come before the expected entries.
  Journal.clear();

  // For a listed status the timers are handled in the order playing, defeat, victory, whichever of
  // them is the one to start, and the event comes last. For Defeat that gives stop, start, stop,
  // then OnDefeat.
  Manager->SetGameStatus(GetParam().To);
  EXPECT_EQ(Manager->GameStatus(), GetParam().To);
  EXPECT_THAT(Journal, ElementsAreArray(GetParam().Expected));
  const std::vector statusTimers{Manager->PlayingTimer.Status(), Manager->DefeatTimer.Status(),
                                 Manager->VictoryTimer.Status()};
  EXPECT_THAT(statusTimers, ElementsAreArray(GetParam().Timers));
  EXPECT_FALSE(Manager->IsGameplayPaused());
}

constexpr auto Active = TimerStatus::Active;
constexpr auto Inactive = TimerStatus::Inactive;

// All three timers run before the write, so a row of three Active values means that none was
// touched. Where a timer is started, it was already running, and the start is still journaled. The
// Defeat to Victory row shows that one ending can replace another. The lambda at the end turns
// each Name into part of the test's name, so names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameplayStatusChange,
    ::testing::Values(
        StatusCase{"Playing",
                   GameplayStatus::WaitingForStart,
                   GameplayStatus::Playing,
                   {"Playing:start", "Defeat:stop", "Victory:stop", "OnStartPlaying"},
                   {Active, Inactive, Inactive}},
        StatusCase{"Defeat",
                   GameplayStatus::Playing,
                   GameplayStatus::Defeat,
                   {"Playing:stop", "Defeat:start", "Victory:stop", "OnDefeat"},
                   {Inactive, Active, Inactive}},
        StatusCase{"Victory",
                   GameplayStatus::Playing,
                   GameplayStatus::Victory,
                   {"Playing:stop", "Defeat:stop", "Victory:start", "OnVictory"},
                   {Inactive, Inactive, Active}},
        StatusCase{"VictoryAfterDefeat",
                   GameplayStatus::Defeat,
                   GameplayStatus::Victory,
                   {"Playing:stop", "Defeat:stop", "Victory:start", "OnVictory"},
                   {Inactive, Inactive, Active}},
        StatusCase{"WaitingForStartIsOnlyStored",
                   GameplayStatus::Playing,
                   GameplayStatus::WaitingForStart,
                   {},
                   {Active, Active, Active}},
        StatusCase{"UnlistedValueIsOnlyStored",
                   GameplayStatus::Playing,
                   static_cast<GameplayStatus>(5),
                   {},
                   {Active, Active, Active}},
        StatusCase{
            "SameValueDoesNothing", GameplayStatus::Defeat, GameplayStatus::Defeat, {}, {Active, Active, Active}}),
    [](const ::testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.Name); });

TEST_F(GameplayManagerTest, PlayingTwiceRaisesOnceAndDoesNotRestartTheTimer) {
  Manager->PlayingTimer.Duration = 10;
  Manager->SetGameStatus(GameplayStatus::Playing);
  Frames(1, 1.0f);
  Manager->SetGameStatus(GameplayStatus::Playing);
  Frames(1, 1.0f);
  EXPECT_THAT(Journal, ElementsAre("Playing:start", "OnStartPlaying"));
  // Two frames of one second out of 10 give 0.2; a restart by the second write would have left
  // 0.1.
  EXPECT_FLOAT_EQ(Manager->PlayingTimer.Progress(), 0.2f);
}

TEST_F(GameplayManagerTest, SwitchingPauseAlternatesTheTimersAndEvents) {
  Manager->SwitchGameplayPause();
  EXPECT_TRUE(Manager->IsGameplayPaused());
  Manager->SwitchGameplayPause();
  EXPECT_FALSE(Manager->IsGameplayPaused());
  EXPECT_EQ(Manager->PauseTimer.Status(), TimerStatus::Inactive);
  EXPECT_EQ(Manager->UnpauseTimer.Status(), TimerStatus::Active);
  Manager->SwitchGameplayPause();
  // The first pause has no "Unpause:stop" because that timer was not running yet. The third switch
  // stops it, and there the pause timer starts before the unpause timer stops.
  EXPECT_THAT(Journal, ElementsAre("Pause:start", "OnPause",                    //
                                   "Pause:stop", "Unpause:start", "OnUnpause",  //
                                   "Pause:start", "Unpause:stop", "OnPause"));
}

TEST_F(GameplayManagerTest, WritingTheCurrentPauseFlagDoesNothing) {
  Manager->SetIsGameplayPaused(false);
  Manager->SetIsGameplayPaused(true);
  // Clears the reactions to the real change, so that only the repeated write could leave a trace.
  Journal.clear();
  Manager->SetIsGameplayPaused(true);
  EXPECT_THAT(Journal, IsEmpty());
  EXPECT_EQ(Manager->UnpauseTimer.Status(), TimerStatus::Inactive);
}

TEST_F(GameplayManagerTest, PauseLeavesTheStatusAndItsTimersAlone) {
  Manager->PlayingTimer.Duration = 10;
  Manager->SetGameStatus(GameplayStatus::Playing);
  Manager->SetIsGameplayPaused(true);
  Frames(1, 1.0f);
  EXPECT_EQ(Manager->GameStatus(), GameplayStatus::Playing);
  EXPECT_EQ(Manager->PlayingTimer.Status(), TimerStatus::Active);
  // One second out of 10, counted while the game is paused: the pause flag does not hold back the
  // playing timer.
  EXPECT_FLOAT_EQ(Manager->PlayingTimer.Progress(), 0.1f);
}

TEST_F(GameplayManagerTest, SystemPauseSetsTheFlagAndSystemResumeLeavesIt) {
  Runtime().SetApplicationPaused(true);
  EXPECT_TRUE(Manager->IsGameplayPaused());
  EXPECT_THAT(Journal, ElementsAre("Pause:start", "OnPause"));

  Journal.clear();
  Runtime().SetApplicationPaused(true);  // already paused: nothing more
  // Coming back from a system pause does not resume play; the flag stays set and the pause timer
  // keeps running until the flag is written or switched.
  Runtime().SetApplicationPaused(false);
  EXPECT_TRUE(Manager->IsGameplayPaused());
  EXPECT_THAT(Journal, IsEmpty());
  EXPECT_EQ(Manager->PauseTimer.Status(), TimerStatus::Active);
}

TEST_F(GameplayManagerTest, FrameUpdatesTheTimersInDeclarationOrder) {
  // Started in reverse, so that the journal shows the update order rather than the start order.
  for (SuperTimer* timer : {&Manager->VictoryTimer, &Manager->DefeatTimer, &Manager->PlayingTimer,
                            &Manager->UnpauseTimer, &Manager->PauseTimer}) {
    // Half the length of the frame below, so that all five timers complete within that one frame
    // and their order can be compared.
    timer->Duration = 0.5f;
    timer->Start();
  }
  Journal.clear();
  Frames(1, 1.0f);
  EXPECT_THAT(Journal, ElementsAre("Pause:complete", "Unpause:complete", "Playing:complete", "Defeat:complete",
                                   "Victory:complete"));
}

TEST_F(GameplayManagerTest, ContentStoredStateIsKeptWithoutReactions) {
  Engine::SceneObject& authored = Engine::AssetStore::CreateTemplate("Manager");
  GameplayManager& stored = authored.AddComponent<GameplayManager>();
  // Both initial setters store the value without starting a timer or raising an event, and the
  // copy made below keeps those values.
  stored.SetInitialGameplayPaused(true);
  stored.SetInitialStatus(GameplayStatus::Defeat);
  // Removed at once, before the copy is created, so that the new manager is the only one and
  // becomes the Instance().
  Engine::Object::DestroyImmediately(&Manager->GetSceneObject());

  GameplayManager& live = *Engine::Instantiate(authored).GetComponent<GameplayManager>();
  EXPECT_TRUE(live.IsGameplayPaused());
  EXPECT_EQ(live.GameStatus(), GameplayStatus::Defeat);
  EXPECT_EQ(live.PauseTimer.Status(), TimerStatus::Inactive);
  // The status is Defeat, yet its timer is idle: timers react to a change of status, not to a
  // status that was there from the start.
  EXPECT_EQ(live.DefeatTimer.Status(), TimerStatus::Inactive);

  int unpaused = 0;
  live.OnUnpause.AddListener([&] { ++unpaused; });
  // The switch works from the stored flag, so the first call on the copy unpauses it.
  live.SwitchGameplayPause();
  EXPECT_FALSE(live.IsGameplayPaused());
  EXPECT_EQ(unpaused, 1);
  EXPECT_EQ(GameplayManager::Instance(), &live);
}

}  // namespace
