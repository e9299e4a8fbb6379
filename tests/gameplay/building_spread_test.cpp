/*
 * Compares the building's fire spread with a plain reference version on random levels.
 * BuildRandomLevel sets up one level per test; each round then stirs the fires, asks the reference
 * which points should catch, runs the real spread and compares. Listeners fill `_lit` and
 * `_events` whenever a fire changes, so both must be cleared just before the spread. Points are
 * identified by their index in `_placed`, which lets the order of lighting be compared as plain
 * numbers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/scene/transform.h"
#include "gameplay/building.h"
#include "gameplay/placeable.h"
#include "support/gameplay/straightforward_spread.h"
#include "support/gameplay/test_building.h"
#include "support/runtime_fixture.h"

using Engine::Vector3;
using TestSupport::TestBuilding;
using TheGame::Building;
using TheGame::Placeable;

namespace {

/// How a random building of the table is laid out and how it spreads.
struct SpreadCase {
  // Becomes the last part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  std::string Name;
  /// Points on a coarse grid (many exact ties, some points shared by several place points) or scattered.
  bool OnGrid;
  /// The building object moved, turned and scaled after building, so place points sit at odd floats.
  bool Moved;
  // May be zero, negative or more than the level holds.
  std::int32_t Count;
  bool AllowReactivation;
};

void PrintTo(const SpreadCase& c, std::ostream* os) { *os << c.Name; }

class BuildingSpreadAgreement : public TestSupport::RuntimeFixture, public ::testing::WithParamInterface<SpreadCase> {
 public:
  void BuildRandomLevel() {
    TestBuilding& level = _level.emplace(TestScene());
    level.Building.LastActivatedFloor = 0;
    level.Building.ActivateNearestPointCount = GetParam().Count;
    level.Building.AllowReactivation = GetParam().AllowReactivation;
    Placeable& spot = TestBuilding::PlainTemplate();
    // The upper bounds are left out: 2 to 6 floors with 0 to 40 points, so empty floors can come
    // up.
    const int floors = Engine::Random::Range(2, 7);
    for (int floor = 0; floor < floors; ++floor) {
      std::vector<Vector3> points;
      const int count = Engine::Random::Range(0, 41);
      for (int i = 0; i < count; ++i) points.push_back(RandomPoint(floor));
      level.AddFloor(points, spot);
    }
    level.Activate();
    // Comes after Activate, so the copies are already placed and move along with the object.
    if (GetParam().Moved) {
      level.Object.GetTransform().SetPositionAndRotation({0.3f, -7.1f, 12.9f}, Engine::Euler({13, 71, -4}));
      level.Object.GetTransform().SetLocalScale({0.37f, 1.3f, 0.9f});
    }
    _placed = level.AllPlaced();
    for (std::size_t i = 0; i < _placed.size(); ++i) {
      // The same numbering serves the listener and the lookup, so lit and expected indices can be
      // compared directly.
      _indexOf[_placed[i]] = i;
      _placed[i]->OnActivated.AddListener([this, i] { _lit.push_back(i); });
    }
    level.Building.OnNearestPointsActivated.AddListener([this] { _events.push_back("nearest"); });
    level.Building.OnNearestPointsNotFound.AddListener([this] { _events.push_back("not found"); });
  }

  /// Lights some points and puts some out (each put-out point counts a deactivation).
  void StirFire() {
    for (Placeable* placed : _placed) {
      const int roll = Engine::Random::Range(0, 6);
      if (roll == 0) placed->SetIsActive(true);
      if (roll == 1) placed->SetIsActive(false);
    }
  }

  void SetAllBurning() {
    for (Placeable* placed : _placed) placed->SetIsActive(true);
  }

  /// One spread, checked against the plain transcription judged on the same state.
  void SpreadAndCompare() {
    Building& building = _level->Building;
    // Has to be asked before the spread, which changes the very fires the choice depends on.
    const std::vector<TheGame::PlaceablePointPair> expected = TestSupport::StraightforwardPointsToLight(building);
    std::vector<std::size_t> expectedLit;
    std::vector<bool> lit(_placed.size(), false);
    for (const TheGame::PlaceablePointPair& pair : expected) {
      const std::size_t index = _indexOf.at(pair.PlacedObject.Get());
      // Two burning points may choose the same neighbour, but it catches fire once: choices 3, 5,
      // 3 are expected as 3, 5.
      if (!lit[index]) expectedLit.push_back(index);
      lit[index] = true;
    }
    const std::int32_t floorBefore = building.LastActivatedFloor;
    _lit.clear();
    _events.clear();

    building.ActivateNearestPoints();

    ASSERT_EQ(_lit, expectedLit);
    EXPECT_EQ(_events, std::vector<std::string>{expected.empty() ? "not found" : "nearest"});
    // Counted after the spread, since the new pace includes the points just lit.
    const int burning = _level->ActiveCount();
    EXPECT_EQ(building.NextPointTimer.Duration,
              std::max(building.MinTimeToActivate, building.AddTimePerPoint * static_cast<float>(burning)));
    EXPECT_EQ(building.NextFloorTimer.Duration, building.NextPointTimer.Duration);
    // Only a spread that lit something moves the floor the climb continues from.
    EXPECT_EQ(building.LastActivatedFloor,
              expected.empty() ? floorBefore : std::max(floorBefore, HighestBurningFloor()));
  }

 private:
  Vector3 RandomPoint(int floor) const {
    if (GetParam().OnGrid) {
      // At most 5 x 2 x 3 = 30 spots on a floor, so more than 30 points must repeat some.
      return {static_cast<float>(Engine::Random::Range(0, 5)),
              static_cast<float>(floor * 3 + Engine::Random::Range(0, 2)),
              static_cast<float>(Engine::Random::Range(0, 3))};
    }
    return {Engine::Random::Range(-10.0f, 10.0f), static_cast<float>(floor) * 3.2f + Engine::Random::Range(0.0f, 2.0f),
            Engine::Random::Range(-4.0f, 4.0f)};
  }

  // Gives -1 on a dark level. The comparison above takes the larger of this and the earlier floor,
  // so floor 3 before and floor 1 burning stays 3.
  std::int32_t HighestBurningFloor() const {
    const std::vector<Engine::Ref<TheGame::BuildingFloor>>& floors = _level->Building.Floors;
    for (auto i = static_cast<std::int32_t>(floors.size()) - 1; i >= 0; --i) {
      if (floors[static_cast<std::size_t>(i)]->IsFloorActive()) return i;
    }
    return -1;
  }

  std::optional<TestBuilding> _level;
  std::vector<Placeable*> _placed;
  std::map<const Placeable*, std::size_t> _indexOf;
  std::vector<std::size_t> _lit;
  std::vector<std::string> _events;
};

TEST_P(BuildingSpreadAgreement, LightsWhatTheStableSortOfAllCandidatesLightsInTheSameOrder) {
  BuildRandomLevel();
  for (int spread = 0; spread < 4; ++spread) {
    SCOPED_TRACE("spread " + std::to_string(spread));
    StirFire();
    // A fatal assertion returns from SpreadAndCompare but not from this test, so the wrapper is
    // what stops the remaining rounds.
    ASSERT_NO_FATAL_FAILURE(SpreadAndCompare());
  }
  // Burning everywhere: nothing is left to catch fire.
  SetAllBurning();
  SpreadAndCompare();
}

// Grid cases provoke ties in distance, moved ones uneven floats. A count of 500 is above the 240
// points of six full floors, so the candidates run out first.
INSTANTIATE_TEST_SUITE_P(Buildings, BuildingSpreadAgreement,
                         ::testing::Values(SpreadCase{"GridOne", true, false, 1, false},
                                           SpreadCase{"GridThreeReactivating", true, false, 3, true},
                                           SpreadCase{"GridMovedTwo", true, true, 2, false},
                                           SpreadCase{"GridMoreThanThereAre", true, false, 500, true},
                                           SpreadCase{"GridNone", true, false, 0, false},
                                           SpreadCase{"ScatteredOne", false, false, 1, true},
                                           SpreadCase{"ScatteredMovedFour", false, true, 4, false},
                                           SpreadCase{"ScatteredNegative", false, true, -2, true}),
                         [](const ::testing::TestParamInfo<SpreadCase>& info) { return info.param.Name; });

}  // namespace
