/*
 * Runs the fire from the first build to the level's outcome. BuildNew fills the floors, gathers
 * their placed objects into one flat list and lights the lowest floors; the spread methods then
 * work on that list and on LastActivatedFloor, and finish by setting the pace from the number of
 * burning points. Outcomes arrive through floor events rather than polling: a floor going dark
 * leads to CheckAllFloors, and the last floor's first fire leads through OnLastFloorActivated to
 * Defeat. The flat list is a copy, so it matches the floors only as they were at the last
 * BuildNew.
 */
#include "gameplay/building.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/math/vector.h"
#include "engine/scene/scene_object.h"
#include "gameplay/exceptions.h"
#include "gameplay/nearest_point_index.h"

namespace TheGame {
namespace {

// Both ends are needed: the object tells whether it burns, the point tells where it is.
bool IsPlaced(const PlaceablePointPair& pair) { return pair.PlacedObject && pair.PlacePoint; }

}  // namespace

void Building::onCreate() {
  Singleton::onCreate();
  BuildNew();
}

void Building::onEnable() {
  Singleton::onEnable();
  if (GameplayManager* manager = GameplayManager::Instance()) {
    _startNextFloorTimer = manager->OnStartPlaying.Subscribe(this, [this] { StartNextFloorTimer(); });
    _startNextPointTimer = manager->OnStartPlaying.Subscribe(this, [this] { StartNextPointTimer(); });
  } else {
    Engine::Log::Error(std::string(Exceptions::BuildingWithoutGameplayManager) + GetSceneObject().Name());
  }
  // Subscribed even without a manager, so a defeat is then still reported as an error line by
  // Defeat.
  _defeat = OnLastFloorActivated.Subscribe(this, [this] { Defeat(); });
}

void Building::onDisable() {
  Singleton::onDisable();
  // Only the subscriptions made in onEnable end here; those in _floorListeners belong to the build
  // and stay until the next BuildNew.
  _startNextFloorTimer.Reset();
  _startNextPointTimer.Reset();
  _defeat.Reset();
}

void Building::onFrame() {
  NextFloorTimer.Update();
  NextPointTimer.Update();
}

void Building::BuildNew() {
  // Tested before anything is cleared, and needed by Floors.back() and by the clamp below, whose
  // upper bound would otherwise be -1.
  if (Floors.empty()) {
    throw Engine::ArgumentOutOfRangeError(std::string(Exceptions::BuildingWithoutFloors) + GetSceneObject().Name());
  }
  // Dropping the handles of an earlier build keeps a second BuildNew from adding to them.
  _floorListeners.clear();
  _allPlacedObjects.clear();
  // By index: a placed copy's creation hooks may touch the list.
  for (std::size_t i = 0; i < Floors.size(); ++i) {
    BuildingFloor* floor = Floors[i].Get();
    // A missing floor is skipped but keeps its index, so the floors above it do not move down.
    if (floor == nullptr) continue;
    floor->ReplaceAll();
    // Appending floor by floor sets the building order that decides ties between equally near
    // points.
    _allPlacedObjects.insert(_allPlacedObjects.end(), floor->PlacedObjects().begin(), floor->PlacedObjects().end());
    WireFloor(*floor);
  }
  // Wired before the starting fires are lit, so a start that reaches the last floor is noticed
  // too.
  WireLastFloor();
  // With 5 floors, 9 becomes 4 and -3 becomes 0, so the lowest floor is always among those lit.
  LastActivatedFloor = std::clamp(LastActivatedFloor, 0, static_cast<std::int32_t>(Floors.size()) - 1);
  ActivateUpToLastFloor();
  OnBuilt.Invoke();
}

void Building::WireFloor(BuildingFloor& floor) {
  _floorListeners.push_back(floor.OnWholeFloorDeactivated.Subscribe(this, [this] { CheckAllFloors(); }));
}

void Building::WireLastFloor() {
  BuildingFloor* last = Floors.back().Get();
  if (last == nullptr) return;
  _floorListeners.push_back(last->OnFirstActivated.Subscribe(this, [this] { OnLastFloorActivated.Invoke(); }));
}

BuildingFloor* Building::FloorAt(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= Floors.size()) return nullptr;
  return Floors[static_cast<std::size_t>(index)].Get();
}

void Building::ActivateUpToLastFloor() {
  // Limited again because the field and this method are public and the value may have changed
  // since the build; with no floors the bound is -1 and the loop does not run.
  const std::int32_t highest = std::min(LastActivatedFloor, static_cast<std::int32_t>(Floors.size()) - 1);
  for (std::int32_t i = 0; i <= highest; ++i) {
    if (BuildingFloor* floor = FloorAt(i)) floor->ActivateWholeFloor();
  }
  UpdateDurations();
}

void Building::ActivateNextFloor() {
  if (LastActivatedFloor >= static_cast<std::int32_t>(Floors.size()) - 1) return;
  // The index moves up even when the floor there is missing, so a gap uses up one spread instead
  // of blocking the climb.
  ++LastActivatedFloor;
  if (BuildingFloor* floor = FloorAt(LastActivatedFloor)) floor->ActivateWholeFloor();
  OnNextFloorActivated.Invoke();
  UpdateDurations();
}

std::vector<PlaceablePointPair> Building::NearestPointsToLight() const {
  // World positions are read once per point and call: a point's place in the hierarchy makes each
  // read cost a walk up its parents.
  std::vector<Engine::Vector3> sourcePositions;
  // Candidates and candidatePositions grow together, so an index found in the positions also picks
  // the pair. The pointers hold because _allPlacedObjects does not change during the call.
  std::vector<const PlaceablePointPair*> candidates;
  std::vector<Engine::Vector3> candidatePositions;
  for (const PlaceablePointPair& pair : _allPlacedObjects) {
    if (!IsPlaced(pair)) continue;
    if (pair.PlacedObject->IsActive()) {
      sourcePositions.push_back(pair.PlacePoint->Position());
    } else if (AllowReactivation || pair.PlacedObject->DeactivationsCount() == 0) {
      candidates.push_back(&pair);
      candidatePositions.push_back(pair.PlacePoint->Position());
    }
  }
  std::vector<PlaceablePointPair> toLight;
  if (ActivateNearestPointCount <= 0 || sourcePositions.empty() || candidates.empty()) return toLight;

  const auto perSource = static_cast<std::size_t>(ActivateNearestPointCount);
  const NearestPointIndex index(candidatePositions);
  std::vector<std::size_t> nearest;
  for (const Engine::Vector3& origin : sourcePositions) {
    nearest.clear();
    index.AppendNearest(origin, perSource, nearest);
    // Sources choose independently, so a point can be listed twice: with a count of 1, two burning
    // points that share the same nearest candidate light one point, not two.
    for (const std::size_t candidate : nearest) toLight.push_back(*candidates[candidate]);
  }
  return toLight;
}

void Building::ActivateNearestPoints() {
  const std::vector<PlaceablePointPair> toLight = NearestPointsToLight();
  if (toLight.empty()) {
    OnNearestPointsNotFound.Invoke();
    UpdateDurations();
    return;
  }
  // The list is complete before the first point is lit, so a point lit here spreads fire only from
  // the next call on.
  for (const PlaceablePointPair& pair : toLight) {
    if (pair.PlacedObject) pair.PlacedObject->SetIsActive(true);
  }
  RaiseLastActivatedFloor();
  OnNearestPointsActivated.Invoke();
  UpdateDurations();
}

void Building::RaiseLastActivatedFloor() {
  // Searching from the top finds the highest burning floor first. If LastActivatedFloor is 1 and
  // only floor 3 burns above it, the value becomes 3, and ActivateNextFloor goes on to floor 4
  // without lighting floor 2.
  for (std::int32_t i = static_cast<std::int32_t>(Floors.size()) - 1; i > LastActivatedFloor; --i) {
    BuildingFloor* floor = FloorAt(i);
    if (floor != nullptr && floor->IsFloorActive()) {
      LastActivatedFloor = i;
      return;
    }
  }
}

int Building::ActivePointCount() const {
  int count = 0;
  for (const PlaceablePointPair& pair : _allPlacedObjects) {
    if (pair.PlacedObject && pair.PlacedObject->IsActive()) ++count;
  }
  return count;
}

void Building::UpdateDurations() {
  // With the default 0.4 and 8, up to 20 burning points give 8 seconds and 30 points give 12, so a
  // larger fire spreads less often.
  const float duration = std::max(MinTimeToActivate, AddTimePerPoint * static_cast<float>(ActivePointCount()));
  NextPointTimer.Duration = duration;
  NextFloorTimer.Duration = duration;
}

void Building::CheckAllFloors() {
  for (const Engine::Ref<BuildingFloor>& floor : Floors) {
    // One burning floor is enough to stop; missing floors count as dark.
    if (floor && floor->IsFloorActive()) return;
  }
  if (GameplayManager* manager = GameplayManager::Instance()) {
    manager->SetGameStatus(GameplayManager::GameplayStatus::Victory);
  } else {
    Engine::Log::Error(std::string(Exceptions::OutcomeWithoutGameplayManager) + GetSceneObject().Name());
  }
  // Raised even when no manager could take the status, so listeners still learn that the fire is
  // out.
  OnAllFloorsDeactivated.Invoke();
}

void Building::Defeat() {
  GameplayManager* manager = GameplayManager::Instance();
  if (manager == nullptr) {
    Engine::Log::Error(std::string(Exceptions::OutcomeWithoutGameplayManager) + GetSceneObject().Name());
    return;
  }
  manager->SetGameStatus(GameplayManager::GameplayStatus::Defeat);
}

}  // namespace TheGame
