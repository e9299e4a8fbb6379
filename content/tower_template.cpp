/*
 * Assembles a tower template: stacked floors with their fire points, the spread timers, the look,
 * the wet facade and optionally the victims. CreateTowerTemplate copies the plan's pace into a
 * Building and fills its Floors list from the ground up; the look and the victims then rely on
 * that order. Floor index, position in Floors and height above the ground all run together.
 */
#include "content/tower_template.h"

#include "content/facade_grid.h"
#include "content/layers.h"
#include "content/tower_look.h"
#include "content/wet_facade.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/building.h"
#include "gameplay/building_floor.h"
#include "gameplay/placeable.h"

namespace Content {
namespace {

// Puts one point in the middle of each equal share of the width, half a unit in front of the
// facade. Width 12 with 5 points gives a spacing of 2.4 and points at -4.8, -2.4, 0, 2.4 and 4.8.
// At least one point is needed, as the spacing divides by the count.
void AddPlacePoints(TheGame::BuildingFloor& floor, const TowerPlan& plan) {
  Engine::SceneObject& floorObject = floor.GetSceneObject();
  const float spacing = plan.Width / static_cast<float>(plan.PointsPerFloor);
  for (int point = 0; point < plan.PointsPerFloor; ++point) {
    Engine::SceneObject& placeObject = floorObject.CreateChild("Point " + std::to_string(point + 1));
    const float x = -plan.Width * 0.5f + spacing * (static_cast<float>(point) + 0.5f);
    placeObject.GetTransform().SetLocalPosition({x, 0.2f, -0.5f});
    floor.Places.emplace_back(placeObject.GetTransform());
  }
}

TheGame::BuildingFloor& AddFloor(Engine::SceneObject& buildingObject, const TowerPlan& plan, int index,
                                 const TheGame::Placeable& fireSpot) {
  Engine::SceneObject& floorObject = buildingObject.CreateChild("Floor " + std::to_string(index + 1));
  floorObject.SetLayer(BuildingLayer);
  floorObject.GetTransform().SetLocalPosition({0, plan.FloorHeight * static_cast<float>(index), 0});
  auto& floor = floorObject.AddComponent<TheGame::BuildingFloor>();
  // The floors that burn from the start and the top floor get a fire spot on every point: play
  // starts with fire to fight, and a fire left alone always has somewhere to climb to.
  const bool everyPoint = index <= plan.LastActivatedFloor || index == plan.FloorCount - 1;
  floor.PlaceProbability = everyPoint ? 1.0f : plan.PlaceProbability;
  floor.Placeables.emplace_back(fireSpot);
  AddPlacePoints(floor, plan);
  return floor;
}

void WireSpreadTimers(TheGame::Building& building) {
  building.NextFloorTimer.Repeatable = true;
  building.NextFloorTimer.OnComplete.Bind(building, &TheGame::Building::ActivateNextFloor);
  building.NextPointTimer.Repeatable = true;
  building.NextPointTimer.OnComplete.Bind(building, &TheGame::Building::ActivateNearestPoints);
}

/// Where a victim stands in its floor: in the room just behind the window of its bay.
constexpr float VictimDepth = 0.6f;
constexpr float VictimFloorLift = 0.2f;

// Each person becomes a child of its floor, so the position is relative to that floor. The floor
// number indexes Floors directly and must be below the floor count, which ReadVictims checks.
void AddVictims(TheGame::Building& building, const TowerPlan& plan, const Engine::SceneObject& victim) {
  for (const VictimPlacement& place : plan.Victims) {
    Engine::Transform& floor = building.Floors[static_cast<std::size_t>(place.Floor)]->GetTransform();
    Engine::SceneObject& person = Engine::Instantiate(victim, &floor);
    person.GetTransform().SetLocalPosition({FacadeGrid::BayCentreX(plan, place.Bay), VictimFloorLift, VictimDepth});
  }
}

}  // namespace

Engine::SceneObject& CreateTowerTemplate(const TowerPlan& plan, const TheGame::Placeable& fireSpot,
                                         const Engine::SceneObject* victim) {
  Engine::SceneObject& root = Engine::AssetStore::CreateTemplate(plan.Name);
  Engine::SceneObject& buildingObject = root.CreateChild("Building");
  auto& building = buildingObject.AddComponent<TheGame::Building>();
  building.LastActivatedFloor = plan.LastActivatedFloor;
  building.MinTimeToActivate = plan.MinTimeToActivate;
  building.AddTimePerPoint = plan.AddTimePerPoint;
  WireSpreadTimers(building);
  for (int index = 0; index < plan.FloorCount; ++index) {
    building.Floors.emplace_back(AddFloor(buildingObject, plan, index, fireSpot));
  }
  // Has to follow the loop: the look treats the building's children as its floors, so these must
  // exist by now.
  AddTowerLook(buildingObject, plan);
  AddWetFacade(buildingObject, plan);
  // Without a victim template the plan's victims are simply left out.
  if (victim != nullptr) AddVictims(building, plan, *victim);
  return root;
}

}  // namespace Content
