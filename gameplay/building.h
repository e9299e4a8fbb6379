#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/events/bound_event.h"
#include "engine/events/listener_subscription.h"
#include "framework/singleton.h"
#include "framework/super_timer.h"
#include "gameplay/building_floor.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/placeable_point_pair.h"

namespace TheGame {

/// The level's burning building: an ordered list of floors, built once at creation, on which fire
/// spreads paced by two timers. It turns the pattern of active placeables into the level's outcome:
/// the first fire on the last floor is a defeat, no floor burning is a victory.
///
/// Spread: floors 0 .. `LastActivatedFloor` burn from the start; `ActivateNextFloor` sets the next
/// floor up burning, `ActivateNearestPoints` lets every burning point light its nearest points.
/// Content runs these from the completions of `NextFloorTimer` and `NextPointTimer`, which start
/// when play starts. After each spread both durations become
/// max(`MinTimeToActivate`, `AddTimePerPoint` × burning points).
class Building : public Orvane::Singleton<Building> {
 public:
  /// At the end of `BuildNew`.
  Engine::BoundEvent<> OnBuilt;
  /// `ActivateNextFloor` set a floor burning.
  Engine::BoundEvent<> OnNextFloorActivated;
  /// The last floor got its first active placeable.
  Engine::BoundEvent<> OnLastFloorActivated;
  /// No floor has an active placeable (raised after the status is set to `Victory`).
  Engine::BoundEvent<> OnAllFloorsDeactivated;
  /// `ActivateNearestPoints` lit points.
  Engine::BoundEvent<> OnNearestPointsActivated;
  /// `ActivateNearestPoints` found nothing burning or nothing left to light.
  Engine::BoundEvent<> OnNearestPointsNotFound;
  /// Paces `ActivateNextFloor`.
  Orvane::SuperTimer NextFloorTimer;
  /// Paces `ActivateNearestPoints`.
  Orvane::SuperTimer NextPointTimer;
  /// Whether a point that was put out may catch fire again by spreading.
  bool AllowReactivation = false;
  /// Index of the highest floor set burning so far; it never decreases while the level runs. Held
  /// to 0 .. floor count − 1 when the building is built.
  std::int32_t LastActivatedFloor = 1;
  /// How many nearest points each burning point lights per spread (none when 0 or less).
  std::int32_t ActivateNearestPointCount = 1;
  /// Seconds added to the spread pace per burning point.
  float AddTimePerPoint = 0.4f;
  /// The shortest spread pace, in seconds.
  float MinTimeToActivate = 8;
  /// The floors in the order the fire climbs; the last entry is the last floor. Needs at least one.
  std::vector<Engine::Ref<BuildingFloor>> Floors;

  /// Fills every floor anew, wires the floors to the victory and defeat rules, sets floors
  /// 0 .. `LastActivatedFloor` burning and raises `OnBuilt`. Runs at creation. Throws
  /// ArgumentOutOfRangeError for a building without floors.
  void BuildNew();

  void StartNextFloorTimer() { NextFloorTimer.Start(); }
  void StopNextFloorTimer() { NextFloorTimer.Stop(); }
  void StartNextPointTimer() { NextPointTimer.Start(); }
  void StopNextPointTimer() { NextPointTimer.Stop(); }

  /// The initial fire: sets floors 0 .. `LastActivatedFloor` wholly burning, then updates the pace.
  void ActivateUpToLastFloor();
  /// Sets the floor above `LastActivatedFloor` wholly burning, raises `OnNextFloorActivated` and
  /// updates the pace; once the last floor is reached it does nothing at all.
  void ActivateNextFloor();
  /// Every burning point lights its `ActivateNearestPointCount` nearest points that are not burning
  /// (and, without `AllowReactivation`, were never put out); ties keep building order. Sources and
  /// candidates are judged before anything is lit. Raises `LastActivatedFloor` when fire climbed,
  /// then `OnNearestPointsActivated`, or `OnNearestPointsNotFound` when nothing was found; then
  /// updates the pace.
  void ActivateNearestPoints();

 protected:
  void onCreate() override;
  /// Starts both timers when play starts and watches the last floor for defeat. Without a
  /// registered GameplayManager it logs an error line and leaves the timers unwired.
  void onEnable() override;
  void onDisable() override;
  void onFrame() override;

 private:
  void WireFloor(BuildingFloor& floor);
  void WireLastFloor();
  /// The floor at `index`, or null when the index is outside the list or the floor is missing.
  BuildingFloor* FloorAt(std::int32_t index) const;
  int ActivePointCount() const;
  /// What a spread lights, in order: each burning point's nearest candidates, nearest first.
  std::vector<PlaceablePointPair> NearestPointsToLight() const;
  void RaiseLastActivatedFloor();
  /// Both timers' durations from the number of burning points.
  void UpdateDurations();
  /// Victory rule: on every floor going dark, when no floor burns, sets `Victory` and raises
  /// `OnAllFloorsDeactivated`.
  void CheckAllFloors();
  /// Defeat rule: the last floor's first fire sets `Defeat`.
  void Defeat();

  std::vector<PlaceablePointPair> _allPlacedObjects;
  /// On the floors, added by `BuildNew`: every floor going dark, and the last floor's first fire.
  std::vector<Engine::ListenerSubscription> _floorListeners;
  /// While enabled: the start of play starting both timers, and the defeat rule.
  Engine::ListenerSubscription _startNextFloorTimer;
  Engine::ListenerSubscription _startNextPointTimer;
  Engine::ListenerSubscription _defeat;
};

}  // namespace TheGame
