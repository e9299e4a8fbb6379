#pragma once

#include <string>

namespace TheGame {
class Placeable;
}
namespace Engine {
class SceneObject;
}

namespace Content {

/// The shape of one burning tower.
struct TowerPlan {
  std::string Name;
  int FloorCount = 4;
  int PointsPerFloor = 5;
  float FloorHeight = 3.5f;
  float Width = 12.0f;
  /// Floors 0 .. this one burn from the start.
  int LastActivatedFloor = 0;
  /// Chance that a place point gets a fire spot; the top floor always gets one on every point, so
  /// that a fire left alone can reach it.
  float PlaceProbability = 0.6f;
};

/// Makes a location template: a root with a `Building` whose floors are stacked children, each
/// with its place points spread along the facade and the given fire spot as its only placeable.
/// The building's two timers repeat: `NextFloorTimer` runs `ActivateNextFloor` and
/// `NextPointTimer` runs `ActivateNearestPoints`.
Engine::SceneObject& CreateTowerTemplate(const TowerPlan& plan, const TheGame::Placeable& fireSpot);

}  // namespace Content
