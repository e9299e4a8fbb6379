#include "content/tower_plans.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "content/content_folder.h"
#include "engine/assets/json.h"

namespace {

using ::testing::HasSubstr;

/// One valid tower; each case below breaks one thing of it.
Engine::Json ValidTower() {
  return Engine::Json::parse(R"({
    "Name": "Test Tower", "Style": "Homes",
    "FloorCount": 5, "PointsPerFloor": 4, "FloorHeight": 3.4, "Width": 10.0,
    "LastActivatedFloor": 1, "PlaceProbability": 0.5,
    "MinTimeToActivate": 15.0, "AddTimePerPoint": 0.5,
    "FireHealth": 1.0, "FireGrowthSeconds": 9.0,
    "WallColor": [0.7, 0.6, 0.5, 1.0], "TrimColor": [0.9, 0.9, 0.9, 1.0], "GlassColor": [0.2, 0.3, 0.4, 1.0],
    "Victims": [{ "Floor": 2, "Bay": 3 }]
  })");
}

Engine::Json FileOf(const Engine::Json& tower) { return Engine::Json{{"Towers", Engine::Json::array({tower})}}; }

TEST(TowerPlansTest, TheShippedTowersReadWithDistinctHeightsAndVictimsAboveTheFirstFire) {
  const std::vector<Content::TowerPlan> plans = Content::ReadTowerPlans(Content::ReadContentFile("towers.json"));
  ASSERT_GE(plans.size(), 6u);
  std::set<int> heights;
  std::set<std::string> styles;
  for (const Content::TowerPlan& plan : plans) {
    heights.insert(plan.FloorCount);
    styles.insert(plan.Style);
    EXPECT_FALSE(plan.Victims.empty()) << plan.Name;
  }
  EXPECT_GE(heights.size(), 4u) << "towers of at least four heights";
  EXPECT_EQ(*heights.begin(), 4);
  EXPECT_EQ(*heights.rbegin(), 12);
  EXPECT_EQ(styles, (std::set<std::string>{"Homes", "Offices"}));
}

TEST(TowerPlansTest, AValidEntryReadsEveryField) {
  const Content::TowerPlan plan = Content::ReadTowerPlans(FileOf(ValidTower())).front();
  EXPECT_EQ(plan.Name, "Test Tower");
  EXPECT_EQ(plan.FloorCount, 5);
  EXPECT_EQ(plan.LastActivatedFloor, 1);
  EXPECT_FLOAT_EQ(plan.MinTimeToActivate, 15.0f);
  EXPECT_FLOAT_EQ(plan.WallColor.g, 0.6f);
  ASSERT_EQ(plan.Victims.size(), 1u);
  EXPECT_EQ(plan.Victims[0].Floor, 2);
  EXPECT_EQ(plan.Victims[0].Bay, 3);
}

TEST(TowerPlansTest, ABrokenEntryIsRefusedNamingTheTowerAndTheField) {
  const struct Case {
    const char* Field;
    Engine::Json Value;
    const char* Mentions;
  } cases[] = {
      {"FloorCount", nullptr, "\"FloorCount\""},
      {"FloorCount", 1, "\"FloorCount\""},
      {"FloorCount", 4.5, "\"FloorCount\""},
      {"Style", "", "\"Style\""},
      {"PlaceProbability", 1.5, "\"PlaceProbability\""},
      {"MinTimeToActivate", 0, "\"MinTimeToActivate\""},
      {"LastActivatedFloor", 4, "\"LastActivatedFloor\""},
      {"WallColor", Engine::Json::array({1, 1, 1}), "\"WallColor\""},
      {"Victims", Engine::Json::parse(R"([{"Floor": 1, "Bay": 0}])"), "floor 1"},
      {"Victims", Engine::Json::parse(R"([{"Floor": 2, "Bay": 4}])"), "bay 4"},
      {"Victims", Engine::Json::parse(R"([{"Floor": 2}])"), "\"Bay\""},
  };
  for (const Case& test : cases) {
    Engine::Json tower = ValidTower();
    if (test.Value.is_null()) {
      tower.erase(test.Field);
    } else {
      tower[test.Field] = test.Value;
    }
    try {
      Content::ReadTowerPlans(FileOf(tower));
      ADD_FAILURE() << test.Field << " = " << test.Value.dump() << " was accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_THAT(error.what(), HasSubstr("'Test Tower'")) << test.Field;
      EXPECT_THAT(error.what(), HasSubstr(test.Mentions)) << error.what();
    }
  }
}

TEST(TowerPlansTest, AFileWithoutTowersOrWithANameTwiceIsRefused) {
  EXPECT_THROW(Content::ReadTowerPlans(Engine::Json::object()), std::invalid_argument);
  EXPECT_THROW(Content::ReadTowerPlans(Engine::Json{{"Towers", Engine::Json::array()}}), std::invalid_argument);
  Engine::Json twice = FileOf(ValidTower());
  twice["Towers"].push_back(ValidTower());
  EXPECT_THROW(Content::ReadTowerPlans(twice), std::invalid_argument);
}

}  // namespace
