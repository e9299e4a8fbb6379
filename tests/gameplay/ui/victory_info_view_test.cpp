/*
 * Checks what a victory screen shows on opening: the coins of the stored level and one to three
 * stars by how far the fire climbed. The view is given its label and stars but no building or
 * store, so tests put those in place first and then call `Show`. The star rule divides the last
 * burning floor by the number of floors: 0.1667 gives three stars, 0.5 two and 0.667 one.
 */
#include "gameplay/ui/victory_info_view.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_fixture.h"
#include "gameplay/exceptions.h"
#include "gameplay/game_data_library.h"
#include "gameplay/persistent_data_storage.h"
#include "support/gameplay/test_building.h"

using TestSupport::TestBuilding;
using TheGame::GameDataLibrary;
using TheGame::PersistentDataStorage;
using TheGame::UI::VictoryInfoView;

namespace {

/// Two levels paying 150 and 250 coins, and a victory screen with three stars, not yet shown.
class VictoryInfoViewTest : public UiTest::UiFixture {
 public:
  void SetUp() override {
    UiFixture::SetUp();
    auto& library = Engine::AssetStore::Create<GameDataLibrary>();
    for (int gain : {150, 250}) {
      TheGame::LevelData level;
      level.CoinsGain = gain;
      library.Levels.push_back(level);
    }
    Progress = &Engine::AssetStore::Create<PersistentDataStorage>();

    Screen = &MakeElement(Root(), "Victory", {0, 0}, {800, 600}).GetSceneObject();
    // Inactive while it is put together, so the view first wakes with its label and stars in
    // place.
    Screen->SetActive(false);
    View = &Screen->AddComponent<VictoryInfoView>();
    View->CoinsText =
        MakeElement(*Screen, "Coins", {0, 0}, {100, 30}).GetSceneObject().AddComponent<Engine::RichText>();
    View->Start1 = MakeImage(*Screen, "Star 1", {0, 100}, {30, 30}).GetSceneObject();
    View->Start2 = MakeImage(*Screen, "Star 2", {40, 100}, {30, 30}).GetSceneObject();
    View->Start3 = MakeImage(*Screen, "Star 3", {80, 100}, {30, 30}).GetSceneObject();
  }

  /// A built building of `floors` floors burning up to `lastActivated`.
  TheGame::Building& Build(int floors, int lastActivated) {
    Level.emplace(TestScene());
    for (int i = 0; i < floors; ++i)
      Level->AddFloor({{0, static_cast<float>(3 * i), 0}}, TestBuilding::PlainTemplate());
    // Set before activation, so that the building comes alive with its fire already at this floor.
    Level->Building.LastActivatedFloor = lastActivated;
    return Level->Activate();
  }

  void Show() {
    // Closing first makes sure that opening is a real change, as the view fills itself in when it
    // becomes active.
    Screen->SetActive(false);
    Screen->SetActive(true);
  }

  // Reads each star's own flag, so the answer does not depend on the screen being open.
  std::vector<bool> Stars() const {
    return {View->Start1->ActiveSelf(), View->Start2->ActiveSelf(), View->Start3->ActiveSelf()};
  }

  PersistentDataStorage* Progress = nullptr;
  Engine::SceneObject* Screen = nullptr;
  VictoryInfoView* View = nullptr;
  std::optional<TestBuilding> Level;
};

TEST_F(VictoryInfoViewTest, StarsByHowHighTheFireClimbedOverTheFloorCount) {
  struct Case {
    int Floors;
    int LastActivated;
    std::vector<bool> Expected;
  };
  const Case cases[] = {
      {6, 0, {true, true, true}},   {6, 1, {true, true, true}},    // 0.1667
      {6, 2, {true, true, false}},  {3, 1, {true, true, false}},   // 0.333… is above 0.33
      {6, 3, {true, true, false}},                                 // 0.5
      {6, 4, {true, false, false}}, {6, 5, {true, false, false}},  // 0.667 and up
      {1, 0, {true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.LastActivated) + " of " + std::to_string(c.Floors));
    Build(c.Floors, c.LastActivated);
    Show();
    EXPECT_EQ(Stars(), c.Expected);
    // The view is handed no building, so one left over from this case could be read in the next.
    Engine::Object::DestroyImmediately(&Level->Object);
    if (Level->Manager != nullptr) Engine::Object::DestroyImmediately(&Level->Manager->GetSceneObject());
  }
}

TEST_F(VictoryInfoViewTest, FollowsTheFireAsItClimbsWhenShownAgain) {
  // The fire goes from 0 of 3 to 1 of 3, which is 0.333 and costs a star, then to 2 of 3, which is
  // 0.667 and costs another.
  TheGame::Building& building = Build(3, 0);
  Show();
  EXPECT_EQ(Stars(), (std::vector<bool>{true, true, true}));
  building.ActivateNextFloor();
  Show();
  EXPECT_EQ(Stars(), (std::vector<bool>{true, true, false}));
  building.ActivateNextFloor();
  Show();
  EXPECT_EQ(Stars(), (std::vector<bool>{true, false, false}));
}

TEST_F(VictoryInfoViewTest, ShowsTheCoinsOfTheStoredLevel) {
  Build(3, 0);
  Show();
  EXPECT_EQ(View->CoinsText->GetText(), "+150");
  Progress->SetCurrentLevel(1);
  Show();
  EXPECT_EQ(View->CoinsText->GetText(), "+250");
  EXPECT_TRUE(Log.Warnings().empty());
}

TEST_F(VictoryInfoViewTest, AStoredLevelOutsideTheListShowsTheFirstWithAWarning) {
  Build(3, 0);
  // With two levels only 0 and 1 have an entry, so 5 falls back to the first level's 150 coins.
  Progress->SetCurrentLevel(5);
  Show();
  EXPECT_EQ(View->CoinsText->GetText(), "+150");
  EXPECT_EQ(Log.Warnings().size(), 1u);
}

TEST_F(VictoryInfoViewTest, WithoutABuildingTheCoinsShowAndTheStarsAreLeftWithAnError) {
  // Off beforehand, so that a view which lit all three stars, or cut them to one, would be
  // noticed.
  View->Start3->SetActive(false);
  Show();
  EXPECT_EQ(View->CoinsText->GetText(), "+150");
  EXPECT_EQ(Stars(), (std::vector<bool>{true, true, false}));
  ASSERT_EQ(Log.Errors().size(), 1u);
  EXPECT_NE(Log.Errors()[0].find(TheGame::Exceptions::VictoryWithoutBuilding), std::string::npos);
}

}  // namespace
