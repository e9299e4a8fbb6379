/*
 * Checks the building as a whole: lighting its low floors when built, deciding defeat and victory
 * through the gameplay manager, and spreading fire by floor or by nearest point at a pace set by
 * the number of burning points. A test calls NewLevel, sets fields and adds floors, and then calls
 * Activate, because activation is what builds and lights the floors. Fires are then switched by
 * hand or spread by direct calls, and Journal records the resulting events in order. The timers,
 * in contrast, wait for the manager to start play.
 */
#include "gameplay/building.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "framework/super_timer.h"
#include "gameplay/exceptions.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/placeable.h"
#include "support/gameplay/test_building.h"
#include "support/runtime_fixture.h"

using Engine::Vector3;
using TestSupport::TestBuilding;
using TheGame::Building;
using TheGame::Placeable;
using GameplayStatus = TheGame::GameplayManager::GameplayStatus;
using TimerStatus = Orvane::SuperTimer::TimerStatus;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

class BuildingTest : public TestSupport::RuntimeFixture {
 public:
  /// A new level building (GameplayManager first), not yet active.
  TestBuilding& NewLevel(bool withManager = true) { return _level.emplace(TestScene(), withManager); }
  TestBuilding& Level() { return *_level; }
  Building& B() { return _level->Building; }

  /// A floor of place points at these positions, every point filled.
  void Floor(const std::vector<Vector3>& points) { _level->AddFloor(points, Template()); }
  /// A floor of `count` points at height `y`, one unit apart along x.
  void Floor(int count, float y = 0) {
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) points.emplace_back(static_cast<float>(i), y, 0);
    Floor(points);
  }
  Placeable& Template() {
    if (_template == nullptr) _template = &TestBuilding::PlainTemplate();
    return *_template;
  }

  /// Writes the outcome and the building's events to `Journal`.
  void Watch() {
    // Needs a level that has a manager, and must run before Activate if "built" is to be recorded.
    TheGame::GameplayManager& manager = *Level().Manager;
    manager.OnDefeat.AddListener([this] { Journal.push_back("defeat"); });
    manager.OnVictory.AddListener([this] { Journal.push_back("victory"); });
    Building& building = B();
    building.OnBuilt.AddListener([this] { Journal.push_back("built"); });
    building.OnNextFloorActivated.AddListener([this] { Journal.push_back("next floor"); });
    building.OnLastFloorActivated.AddListener([this] { Journal.push_back("last floor"); });
    building.OnAllFloorsDeactivated.AddListener([this] { Journal.push_back("all out"); });
    building.OnNearestPointsActivated.AddListener([this] { Journal.push_back("nearest"); });
    building.OnNearestPointsNotFound.AddListener([this] { Journal.push_back("not found"); });
  }

  std::vector<bool> ActiveOn(std::size_t floor) {
    std::vector<bool> active;
    for (Placeable* placed : Level().Placed(floor)) active.push_back(placed->IsActive());
    return active;
  }
  GameplayStatus Status() { return Level().Manager->GameStatus(); }
  // Gives both timers a marker value, such as 99, so that a test can tell a duration left alone
  // from one computed again.
  void SetDurations(float seconds) { B().NextFloorTimer.Duration = B().NextPointTimer.Duration = seconds; }

  std::vector<std::string> Journal;

 private:
  std::optional<TestBuilding> _level;
  Placeable* _template = nullptr;
};

// Building and the outcome rules.

TEST_F(BuildingTest, BuildsAtCreationWithTheLowFloorsBurningBeforeReportingIt) {
  NewLevel();
  Floor(2);
  Floor(2, 3);
  Floor(2, 6);
  // -1 would mean that OnBuilt was not raised; 4 means floors 0 and 1 were already burning when it
  // was.
  int burningWhenBuilt = -1;
  B().OnBuilt.AddListener([&] { burningWhenBuilt = Level().ActiveCount(); });
  Level().Activate();

  EXPECT_EQ(Building::Instance(), &B());
  EXPECT_EQ(burningWhenBuilt, 4);
  EXPECT_THAT(ActiveOn(0), ElementsAre(true, true));
  EXPECT_THAT(ActiveOn(1), ElementsAre(true, true));
  EXPECT_THAT(ActiveOn(2), ElementsAre(false, false));
  // Four burning points at 0.4 seconds give 1.6, so the minimum of 8 applies.
  EXPECT_EQ(B().NextFloorTimer.Duration, 8.0f);
  EXPECT_EQ(B().NextPointTimer.Duration, 8.0f);
  EXPECT_EQ(B().NextFloorTimer.Status(), TimerStatus::Inactive) << "the timers wait for play";
}

TEST_F(BuildingTest, ALastFloorBurningFromTheStartRaisesItsEventButIsNoDefeat) {
  NewLevel();
  Floor(1);
  // Left at its default, LastActivatedFloor lights floors 0 and 1, and here floor 1 is the last. A
  // fire lit by the build raises the floor's event without ending the game.
  Floor(1, 3);
  Watch();
  Level().Activate();
  EXPECT_THAT(Journal, ElementsAre("last floor", "built"));
  EXPECT_EQ(Status(), GameplayStatus::WaitingForStart);
}

TEST_F(BuildingTest, LastActivatedFloorIsHeldToTheFloorsThereAre) {
  NewLevel();
  Floor(2);
  Level().Activate();
  // The default start floor is 1, but a single floor has just index 0, so the value is pulled down
  // to it.
  EXPECT_EQ(B().LastActivatedFloor, 0);
  EXPECT_THAT(ActiveOn(0), ElementsAre(true, true));
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(BuildingTest, TheFirstFireOnTheLastFloorIsADefeatEachTimeTheFloorWasDark) {
  NewLevel();
  // Starting at floor 0 keeps the last floor dark, so the first fire there comes from the test.
  B().LastActivatedFloor = 0;
  Floor(1);
  Floor(2, 3);
  Watch();
  Level().Activate();
  Level().Manager->SetGameStatus(GameplayStatus::Playing);
  const std::vector<Placeable*> top = Level().Placed(1);

  top[0]->SetIsActive(true);
  top[1]->SetIsActive(true);
  EXPECT_THAT(Journal, ElementsAre("built", "last floor", "defeat"));
  EXPECT_EQ(Status(), GameplayStatus::Defeat);

  top[0]->SetIsActive(false);
  top[1]->SetIsActive(false);
  // Leaves Defeat, so the next defeat is a change of status again. The ground floor still burns,
  // which is why clearing the top is no victory.
  Level().Manager->SetGameStatus(GameplayStatus::Playing);
  Journal.clear();
  top[1]->SetIsActive(true);
  EXPECT_THAT(Journal, ElementsAre("last floor", "defeat"));
}

TEST_F(BuildingTest, TheLastFireGoingOutAnywhereIsAVictoryThenAllFloorsAreReportedOut) {
  NewLevel();
  B().LastActivatedFloor = 1;
  Floor(2);
  Floor(std::vector<Vector3>{});
  Floor(1, 6);
  Watch();
  // Added before Activate, so its entry comes ahead of the building's own reaction to the floor
  // going dark.
  B().Floors[0]->OnWholeFloorDeactivated.AddListener([this] { Journal.push_back("floor 0 dark"); });
  Level().Activate();
  Level().Manager->SetGameStatus(GameplayStatus::Playing);
  Journal.clear();

  const std::vector<Placeable*> ground = Level().Placed(0);
  ground[0]->SetIsActive(false);
  EXPECT_THAT(Journal, IsEmpty());
  ground[1]->SetIsActive(false);
  EXPECT_THAT(Journal, ElementsAre("floor 0 dark", "victory", "all out")) << "an empty floor does not block victory";
  EXPECT_EQ(Status(), GameplayStatus::Victory);
}

TEST_F(BuildingTest, StartingPlayStartsBothTimersOnlyWhileTheBuildingIsEnabled) {
  NewLevel();
  Floor(1);
  Floor(1, 3);
  B().LastActivatedFloor = 0;
  Level().Activate();
  TheGame::GameplayManager& manager = *Level().Manager;
  EXPECT_EQ(manager.OnStartPlaying.ListenerCount(), 2u);

  B().SetEnabled(false);
  // Disabling takes away both listeners, so the start of play below goes unheard and the timers
  // stay inactive.
  EXPECT_EQ(manager.OnStartPlaying.ListenerCount(), 0u);
  manager.SetGameStatus(GameplayStatus::Playing);
  EXPECT_EQ(B().NextFloorTimer.Status(), TimerStatus::Inactive);
  Level().Placed(1)[0]->SetIsActive(true);
  EXPECT_EQ(Status(), GameplayStatus::Playing) << "no defeat while disabled";
  // Makes the last floor dark again; a later fire there then counts as a first one.
  Level().Placed(1)[0]->SetIsActive(false);

  B().SetEnabled(true);
  EXPECT_EQ(manager.OnStartPlaying.ListenerCount(), 2u);
  // Play began while the building was disabled, so the status has to leave Playing and return
  // before the timers can start.
  manager.SetGameStatus(GameplayStatus::WaitingForStart);
  manager.SetGameStatus(GameplayStatus::Playing);
  EXPECT_EQ(B().NextFloorTimer.Status(), TimerStatus::Active);
  EXPECT_EQ(B().NextPointTimer.Status(), TimerStatus::Active);
  Level().Placed(1)[0]->SetIsActive(true);
  EXPECT_EQ(Status(), GameplayStatus::Defeat);
}

TEST_F(BuildingTest, WithoutAGameplayManagerItLogsAndCarriesOn) {
  NewLevel(false);
  Floor(1);
  Floor(1, 3);
  B().LastActivatedFloor = 0;
  Level().Activate();
  EXPECT_THAT(Log.Errors(), ElementsAre(std::string(TheGame::Exceptions::BuildingWithoutGameplayManager) + "Building"));

  Log.Clear();
  Level().Placed(1)[0]->SetIsActive(true);
  EXPECT_THAT(Log.Errors(), ElementsAre(std::string(TheGame::Exceptions::OutcomeWithoutGameplayManager) + "Building"));
  B().SetEnabled(false);
}

TEST_F(BuildingTest, AGameplayManagerGoneFirstIsNoHarmWhenTheBuildingIsDisabled) {
  NewLevel();
  Floor(1);
  Level().Activate();
  // The manager goes first, so disabling has nothing left to detach from; enabling again then
  // reports it missing, as if there had never been one.
  Engine::Object::Destroy(&Level().Manager->GetSceneObject());
  B().SetEnabled(false);
  Log.Clear();
  B().SetEnabled(true);
  EXPECT_THAT(Log.Errors(), ElementsAre(std::string(TheGame::Exceptions::BuildingWithoutGameplayManager) + "Building"));
}

TEST_F(BuildingTest, ARefusedCopyOfTheBuildingCannotUnwireTheOriginal) {
  NewLevel();
  Floor(1);
  Floor(1, 3);
  B().LastActivatedFloor = 0;
  Level().Activate();
  // Copying an active building wakes a second one, which is refused. Its destruction must not
  // detach the listeners of the first; the start of play and the defeat below show they still
  // work.
  Engine::SceneObject& copy = Engine::Instantiate(Level().Object);
  EXPECT_FALSE(Log.Errors().empty()) << "a second building is refused";
  Engine::Object::Destroy(&copy);

  Level().Manager->SetGameStatus(GameplayStatus::Playing);
  EXPECT_EQ(B().NextFloorTimer.Status(), TimerStatus::Active);
  Level().Placed(1)[0]->SetIsActive(true);
  EXPECT_EQ(Status(), GameplayStatus::Defeat);
}

TEST_F(BuildingTest, ABuildingWithoutFloorsFailsToBuild) {
  NewLevel();
  // Activation turns the failure into one log entry, while a direct BuildNew call lets the
  // exception through.
  Level().Activate();
  ASSERT_EQ(Log.Errors().size(), 1u);
  EXPECT_THAT(Log.Errors()[0], ::testing::HasSubstr(std::string(TheGame::Exceptions::BuildingWithoutFloors)));
  EXPECT_THROW(B().BuildNew(), Engine::ArgumentOutOfRangeError);
}

TEST_F(BuildingTest, BuildingAgainReplacesThePlacedCopiesWithoutDoublingTheRules) {
  NewLevel();
  B().LastActivatedFloor = 0;
  Floor(1);
  Floor(1, 3);
  Watch();
  Level().Activate();
  // The placed copies are new after this, so they are fetched again below. Outcome rules attached
  // a second time would show up as repeated words in the journal.
  B().BuildNew();
  Level().Manager->SetGameStatus(GameplayStatus::Playing);
  Journal.clear();

  Level().Placed(1)[0]->SetIsActive(true);
  Level().Placed(0)[0]->SetIsActive(false);
  Level().Placed(1)[0]->SetIsActive(false);
  EXPECT_THAT(Journal, ElementsAre("last floor", "defeat", "victory", "all out"));
}

// Spreading.

TEST_F(BuildingTest, NextFloorClimbsToTheLastFloorAndThenDoesNothingAtAll) {
  NewLevel();
  Floor(1);
  Floor(1, 3);
  Floor(2, 6);
  Watch();
  Level().Activate();
  EXPECT_THAT(ActiveOn(2), ElementsAre(false, false));
  Journal.clear();

  B().ActivateNextFloor();
  EXPECT_THAT(ActiveOn(2), ElementsAre(true, true));
  EXPECT_EQ(B().LastActivatedFloor, 2);
  EXPECT_EQ(Status(), GameplayStatus::Defeat);
  // Lighting the points raises the floor's event and the defeat at once; "next floor" follows when
  // the whole step is done.
  EXPECT_THAT(Journal, ElementsAre("last floor", "defeat", "next floor"));

  // With nothing higher to light, the call must leave even the pace alone; a fresh calculation
  // would overwrite the 99.
  SetDurations(99);
  Journal.clear();
  B().ActivateNextFloor();
  EXPECT_EQ(B().LastActivatedFloor, 2);
  EXPECT_THAT(Journal, IsEmpty());
  EXPECT_EQ(B().NextFloorTimer.Duration, 99.0f);
  EXPECT_EQ(B().NextPointTimer.Duration, 99.0f);
}

struct PaceCase {
  int Burning;
  float Expected;
};

class BuildingPace : public BuildingTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(BuildingPace, BothTimersFollowTheNumberOfBurningPoints) {
  NewLevel();
  // A single floor is held to index 0 and burns completely, so the count of points is the count of
  // fires.
  Floor(GetParam().Burning);
  Level().Activate();
  EXPECT_FLOAT_EQ(B().NextFloorTimer.Duration, GetParam().Expected);
  EXPECT_FLOAT_EQ(B().NextPointTimer.Duration, GetParam().Expected);
}

// 0.4 seconds a point against a minimum of 8: 20 points give 8, still the minimum, and 21 give
// 8.4.
INSTANTIATE_TEST_SUITE_P(Cases, BuildingPace,
                         ::testing::Values(PaceCase{0, 8}, PaceCase{5, 8}, PaceCase{20, 8}, PaceCase{21, 8.4f},
                                           PaceCase{25, 10}));

// Candidates are measured from one fire at the origin; `Lit` is the state expected of them after
// one spread, which lights a single point.
struct NearestCase {
  const char* Name;
  std::vector<Vector3> Candidates;
  std::vector<bool> Lit;
};

void PrintTo(const NearestCase& c, std::ostream* os) { *os << c.Name; }

class BuildingNearest : public BuildingTest, public ::testing::WithParamInterface<NearestCase> {};

TEST_P(BuildingNearest, ABurningPointLightsItsNearestPointTiesGoingToTheEarlier) {
  NewLevel();
  B().LastActivatedFloor = 0;
  Floor(std::vector<Vector3>{{0, 0, 0}});
  Floor(GetParam().Candidates);
  // Keeps the candidates off the last floor, and at height 50 it is too far to be chosen itself.
  Floor(std::vector<Vector3>{{0, 50, 0}});
  Level().Activate();
  B().ActivateNearestPoints();
  EXPECT_THAT(ActiveOn(1), ElementsAreArray(GetParam().Lit));
}

// NearerBeatsEarlier has squared distances 9, 4 and 4: the second wins, ahead of the equal third.
// SquaredDistance compares 8 with 8.41, so (2, 2, 0) wins although its coordinates add up to more
// than 2.9.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildingNearest,
    ::testing::Values(NearestCase{"Tie", {{1, 0, 0}, {-1, 0, 0}}, {true, false}},
                      NearestCase{"TieAcrossAxes", {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}, {true, false, false}},
                      NearestCase{"NearerBeatsEarlier", {{3, 0, 0}, {0, 0, 2}, {0, -2, 0}}, {false, true, false}},
                      NearestCase{"SquaredDistance", {{2, 2, 0}, {0, 0, 2.9f}}, {true, false}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BuildingTest, SpreadJudgesSourcesFirstAndSharedNeighboursAreLitOnce) {
  NewLevel();
  B().LastActivatedFloor = 0;
  // Both fires are nearest to (1, 0, 0), at distance 1, and it is lit once. A point lit by a
  // spread is no source in that same spread, or (1, 1, 0) would catch from it straight away; it
  // catches in the second call.
  Floor(std::vector<Vector3>{{0, 0, 0}, {2, 0, 0}});
  Floor(std::vector<Vector3>{{1, 0, 0}, {1, 1, 0}, {1, 2, 0}});
  Floor(std::vector<Vector3>{{0, 50, 0}});
  Watch();
  Level().Activate();
  Journal.clear();
  B().ActivateNearestPoints();
  EXPECT_THAT(ActiveOn(1), ElementsAre(true, false, false));
  EXPECT_THAT(Journal, ElementsAre("nearest"));
  B().ActivateNearestPoints();
  EXPECT_THAT(ActiveOn(1), ElementsAre(true, true, false));
}

TEST_F(BuildingTest, ACountAboveTheCandidatesLightsThemAllAndUpdatesThePace) {
  NewLevel();
  B().LastActivatedFloor = 0;
  B().ActivateNearestPointCount = 3;
  // Lowered so the computed pace shows: three fires at 0.4 give 1.2, which the usual minimum of 8
  // would hide.
  B().MinTimeToActivate = 1;
  Floor(1);
  Floor(2, 3);
  Level().Activate();
  B().ActivateNearestPoints();
  EXPECT_THAT(ActiveOn(1), ElementsAre(true, true));
  EXPECT_FLOAT_EQ(B().NextPointTimer.Duration, 1.2f);
  EXPECT_FLOAT_EQ(B().NextFloorTimer.Duration, 1.2f);
}

struct NothingCase {
  const char* Name;
  int Count;
  bool GroundBurns;
};

void PrintTo(const NothingCase& c, std::ostream* os) { *os << c.Name; }

class BuildingNothingToSpread : public BuildingTest, public ::testing::WithParamInterface<NothingCase> {};

TEST_P(BuildingNothingToSpread, IsReportedAndResetsThePace) {
  NewLevel();
  B().LastActivatedFloor = 0;
  B().ActivateNearestPointCount = GetParam().Count;
  B().MinTimeToActivate = 5;
  Floor(GetParam().GroundBurns ? 1 : 0);
  Floor(1, 3);
  Watch();
  Level().Activate();
  // Even a spread that lights nothing sets the pace: one fire gives 0.4 and none gives 0, so both
  // end at the minimum of 5.
  SetDurations(99);
  Journal.clear();
  B().ActivateNearestPoints();
  EXPECT_THAT(Journal, ElementsAre("not found"));
  EXPECT_THAT(ActiveOn(1), ElementsAre(false));
  EXPECT_EQ(B().NextPointTimer.Duration, 5.0f);
  EXPECT_EQ(B().NextFloorTimer.Duration, 5.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, BuildingNothingToSpread,
                         ::testing::Values(NothingCase{"NothingBurns", 1, false}, NothingCase{"ZeroCount", 0, true},
                                           NothingCase{"NegativeCount", -1, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

class BuildingReactivation : public BuildingTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BuildingReactivation, APointPutOutCatchesAgainOnlyWhenAllowed) {
  NewLevel();
  B().LastActivatedFloor = 0;
  B().AllowReactivation = GetParam();
  Floor(2);
  Watch();
  Level().Activate();
  // The point put out is the one candidate left, next to the fire that remains, so the flag alone
  // decides between "nearest" and "not found".
  Level().Placed(0)[1]->SetIsActive(false);
  Journal.clear();
  B().ActivateNearestPoints();
  EXPECT_EQ(Level().Placed(0)[1]->IsActive(), GetParam());
  EXPECT_THAT(Journal, ElementsAre(GetParam() ? "nearest" : "not found"));
}

INSTANTIATE_TEST_SUITE_P(Cases, BuildingReactivation, ::testing::Bool());

TEST_F(BuildingTest, OnlyASpreadUpwardRaisesTheLastActivatedFloor) {
  NewLevel();
  B().LastActivatedFloor = 0;
  Floor(std::vector<Vector3>{{0, 0, 0}});
  Floor(std::vector<Vector3>{{0, 3, 0}});
  Floor(std::vector<Vector3>{{0, 6, 0}});
  Floor(std::vector<Vector3>{{0, 9, 0}});
  Level().Activate();

  B().ActivateNearestPoints();
  EXPECT_EQ(B().LastActivatedFloor, 1);
  // Raised by hand above the fires: the next spread reaches floor 2, the nearest dark one to both
  // burning floors, and 3 must not fall to 2.
  B().LastActivatedFloor = 3;
  B().ActivateNearestPoints();
  EXPECT_THAT(ActiveOn(2), ElementsAre(true));
  EXPECT_EQ(B().LastActivatedFloor, 3) << "a spread below the highest floor set burning leaves it";
}

TEST_F(BuildingTest, TheTimersPaceTheSpreadOncePlayStarts) {
  NewLevel();
  B().LastActivatedFloor = 0;
  Floor(1);
  Floor(1, 3);
  Floor(1, 6);
  Floor(1, 9);
  // Starting the timers is the building's work, but here the test itself makes them repeat and
  // binds what they do on completion.
  for (Orvane::SuperTimer* timer : {&B().NextFloorTimer, &B().NextPointTimer}) timer->Repeatable = true;
  B().NextFloorTimer.OnComplete.Bind(B(), &Building::ActivateNextFloor);
  B().NextPointTimer.OnComplete.Bind(B(), &Building::ActivateNearestPoints);
  Watch();
  Level().Activate();
  Journal.clear();

  Level().Manager->SetGameStatus(GameplayStatus::Playing);
  // The 8-second timers are still unfinished after eight steps of 1 and complete on the ninth.
  Frames(8, 1);
  EXPECT_THAT(Journal, IsEmpty());
  Frames(1, 1);
  // The floor timer lights floor 1; the spread then starts from floors 0 and 1 and lights floor 2,
  // giving three fires with the last floor still dark.
  EXPECT_THAT(Journal, ElementsAre("next floor", "nearest")) << "the floor timer is updated first";
  EXPECT_EQ(B().LastActivatedFloor, 2);
  EXPECT_EQ(Level().ActiveCount(), 3);
}

}  // namespace
