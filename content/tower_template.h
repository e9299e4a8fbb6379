#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"

namespace TheGame {
class Placeable;
}
namespace Engine {
class SceneObject;
}

namespace Content {

/// Where a victim waits for help: in front of which window bay of which floor.
struct VictimPlacement {
  int Floor = 0;
  int Bay = 0;
};

/// One burning tower: its shape, its look, and how its fire behaves. The towers of the game are
/// the entries of "towers.json".
struct TowerPlan {
  std::string Name;
  int FloorCount = 4;
  int PointsPerFloor = 5;
  float FloorHeight = 3.5f;
  float Width = 12.0f;
  /// Floors 0 .. this one burn from the start.
  int LastActivatedFloor = 0;
  /// Chance that a place point gets a fire spot; the floors burning from the start and the top
  /// floor always get one on every point.
  float PlaceProbability = 0.6f;
  /// The spread's pace: both timers last max(MinTimeToActivate, AddTimePerPoint x burning points).
  float MinTimeToActivate = 8.0f;
  float AddTimePerPoint = 0.4f;
  /// The fire spots' health, as a multiple of the standard fire's, and the seconds between two
  /// growth steps of a fire left alone.
  float FireHealth = 1.0f;
  float FireGrowthSeconds = 7.0f;
  /// "Homes" (plaster, balconies, curtains) or "Offices" (glass bands, steel mullions).
  std::string Style = "Homes";
  Engine::Color WallColor{0.72f, 0.66f, 0.58f, 1};
  Engine::Color TrimColor{0.9f, 0.88f, 0.84f, 1};
  Engine::Color GlassColor{0.25f, 0.35f, 0.45f, 1};
  /// People waiting at the windows; only on floors that do not burn from the start.
  std::vector<VictimPlacement> Victims;
};

/// Makes a location template: a root with a `Building` whose floors are stacked children, each
/// with its place points spread along the facade and the given fire spot as its only placeable.
/// The building's two timers repeat: `NextFloorTimer` runs `ActivateNextFloor` and
/// `NextPointTimer` runs `ActivateNearestPoints`. With a victim template, the plan's victims wait
/// behind their window bays (made after the building, so the floors burning from the start, which
/// carry none, are lit before any victim listens).
Engine::SceneObject& CreateTowerTemplate(const TowerPlan& plan, const TheGame::Placeable& fireSpot,
                                         const Engine::SceneObject* victim = nullptr);

}  // namespace Content
