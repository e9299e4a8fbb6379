/*
 * Checks that tower descriptions in JSON become usable plans and that faulty ones are refused with
 * a message exact enough to find the fault. One test reads the shipped list from the real content
 * file; the others start from a small tower or file built here and hand it straight to the reader.
 * The field-by-field refusals alter a fresh copy of the valid tower each time, so one read meets
 * one fault. Accepted input is judged by the plan's fields, refused input by the full text of the
 * ContentError.
 */
#include "content/tower_plans.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/content_folder.h"
#include "engine/assets/json.h"
#include "framework/content_reader.h"

namespace {

/// One valid tower; each case below breaks one thing of it.
Engine::Json ValidTower() {
  // Limits in the messages below follow from these numbers: 5 floors allow a LastActivatedFloor of
  // 0 to 3, its value of 1 puts victims on floors 2 to 4, and 4 points per floor give bays 0 to 3.
  // Changing one of them here changes the expected texts.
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

// The explicit array() gives a list of one, which is why the messages below name Towers[0].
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
  // A std::set is sorted, so its first and last elements are the lowest and the highest tower.
  EXPECT_EQ(*heights.begin(), 4);
  EXPECT_EQ(*heights.rbegin(), 12);
  EXPECT_EQ(styles, (std::set<std::string>{"Homes", "Offices"}));
}

TEST(TowerPlansTest, AValidEntryReadsEveryField) {
  // Copied out of the returned list, so the plan stays valid after this statement.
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

TEST(TowerPlansTest, ABrokenEntryIsRefusedNamingTheFileAndTheKeyPath) {
  // Value replaces Field in the valid tower, and a null Value removes the field instead. Message
  // leaves out the file name, which the comparison puts in front.
  const struct Case {
    const char* Field;
    Engine::Json Value;
    const char* Message;
  } cases[] = {
      {"FloorCount", nullptr, R"(Towers[0] has no field "FloorCount")"},
      {"FloorCount", 1, "Towers[0].FloorCount must be a whole number from 2 to 40, not 1"},
      {"FloorCount", 4.5, "Towers[0].FloorCount must be a whole number from 2 to 40, not 4.5"},
      {"Style", "", R"(Towers[0].Style must be a text, not "")"},
      {"PlaceProbability", 1.5, "Towers[0].PlaceProbability must be a number from 0 to 1, not 1.5"},
      {"MinTimeToActivate", 0, "Towers[0].MinTimeToActivate must be a number from 1 to 600, not 0"},
      {"LastActivatedFloor", 4, "Towers[0].LastActivatedFloor must be a whole number from 0 to 3, not 4"},
      {"WallColor", Engine::Json::array({1, 1, 1}),
       "Towers[0].WallColor must be a colour [r, g, b, a] of four numbers from 0 to 1, not [1,1,1]"},
      {"Victims", Engine::Json::parse(R"([{"Floor": 1, "Bay": 0}])"),
       "Towers[0].Victims[0].Floor must be a whole number from 2 to 4, not 1"},
      {"Victims", Engine::Json::parse(R"([{"Floor": 2, "Bay": 4}])"),
       "Towers[0].Victims[0].Bay must be a whole number from 0 to 3, not 4"},
      {"Victims", Engine::Json::parse(R"([{"Floor": 2}])"), R"(Towers[0].Victims[0] has no field "Bay")"},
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
      // Reached only if the reader did not throw. The failure is recorded without stopping the
      // loop, so the remaining cases still run.
      ADD_FAILURE() << test.Field << " = " << test.Value.dump() << " was accepted";
    } catch (const Orvane::ContentError& error) {
      EXPECT_EQ(error.what(), std::string("towers.json: ") + test.Message);
    }
  }
}

TEST(TowerPlansTest, AFileWithoutTowersOrWithANameTwiceIsRefused) {
  const auto messageOf = [](const Engine::Json& file) -> std::string {
    try {
      Content::ReadTowerPlans(file);
    } catch (const Orvane::ContentError& error) {
      return error.what();
    }
    // An accepted file yields this word, which matches no expected message and so fails the
    // comparison.
    return "accepted";
  };
  EXPECT_EQ(messageOf(Engine::Json::array()), "towers.json: the file must be an object of fields, not []");
  EXPECT_EQ(messageOf(Engine::Json::object()), R"(towers.json: the file has no field "Towers")");
  EXPECT_EQ(messageOf(Engine::Json{{"Towers", Engine::Json::array()}}),
            "towers.json: Towers must hold at least 1 entry, not 0");
  Engine::Json twice = FileOf(ValidTower());
  // The same tower twice: the second copy, at index 1, is the one reported.
  twice["Towers"].push_back(ValidTower());
  EXPECT_EQ(messageOf(twice), R"(towers.json: Towers[1].Name repeats the tower "Test Tower")");
}

}  // namespace
