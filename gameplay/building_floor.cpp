/*
 * Fills place points with placeable copies and turns their activity into floor events. ReplaceAll
 * clears the old set, then sends each point that passes its draw through ChooseTemplate and Place.
 * Place records the copy beside its point and links the copy's events to this floor. The floor
 * keeps no running count of lit copies: ActiveCount recounts the recorded pairs each time an event
 * asks.
 */
#include "gameplay/building_floor.h"

#include <string>

#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "gameplay/exceptions.h"

namespace TheGame {

void BuildingFloor::onCreate() {
  if (!ExplosionPoint) ExplosionPoint = GetTransform();
}

bool BuildingFloor::IsFloorActive() const { return ActiveCount() > 0; }

int BuildingFloor::ActiveCount() const {
  int count = 0;
  for (const PlaceablePointPair& pair : _placedObjects) {
    if (pair.PlacedObject && pair.PlacedObject->IsActive()) ++count;
  }
  return count;
}

void BuildingFloor::ReplaceAll() {
  RemovePlaced();
  for (const Engine::Ref<Engine::Transform>& point : Places) {
    if (!point) continue;
    if (Engine::Random::Value() > PlaceProbability) continue;
    // A throw from ChooseTemplate ends the loop midway: the old copies are already given up, and
    // the points filled so far keep their new ones.
    Place(ChooseTemplate(), *point);
  }
}

void BuildingFloor::RemovePlaced() {
  // Listeners go first, so that tearing down the old copies does not raise floor events.
  _placedListeners.clear();
  for (const PlaceablePointPair& pair : _placedObjects) {
    if (pair.PlacedObject) Engine::Object::Destroy(&pair.PlacedObject->GetSceneObject());
  }
  // Destroyed copies last until the frame's end, so emptying the list now keeps them out of
  // ActiveCount at once.
  _placedObjects.clear();
}

const Placeable& BuildingFloor::ChooseTemplate() const {
  if (Placeables.empty()) {
    throw Engine::ArgumentOutOfRangeError(std::string(Exceptions::FloorWithoutPlaceables) + GetSceneObject().Name());
  }
  const Engine::Ref<Placeable>& chosen = Placeables[Engine::Random::Range(0, static_cast<int>(Placeables.size()))];
  if (!chosen) {
    throw Engine::NullReferenceError(std::string(Exceptions::FloorPlaceableMissing) + GetSceneObject().Name());
  }
  return *chosen;
}

void BuildingFloor::Place(const Placeable& templateObject, Engine::Transform& point) {
  Placeable& placed = Engine::Instantiate(templateObject, &point, false);
  _placedListeners.push_back(placed.OnActivated.Subscribe(this, [this] { OnAnyActivated.Invoke(); }));
  _placedListeners.push_back(placed.OnActivated.Subscribe(this, [this] { CheckIfFirst(); }));
  _placedListeners.push_back(placed.OnDeactivated.Subscribe(this, [this] { CheckPlacedObjects(); }));
  _placedObjects.push_back(PlaceablePointPair{placed, point});
}

void BuildingFloor::ActivateWholeFloor() {
  // A snapshot: activation listeners may replace the floor's placeables meanwhile.
  const std::vector<PlaceablePointPair> placed = _placedObjects;
  for (const PlaceablePointPair& pair : placed) {
    if (pair.PlacedObject) pair.PlacedObject->SetIsActive(true);
  }
  OnWholeFloorActivated.Invoke();
}

void BuildingFloor::CheckIfFirst() {
  // Lighting a second copy gives a count of 2 and raises nothing; after the floor has gone dark,
  // the next activation counts 1 and raises the event again.
  if (ActiveCount() == 1) OnFirstActivated.Invoke();
}

void BuildingFloor::CheckPlacedObjects() {
  if (!IsFloorActive()) OnWholeFloorDeactivated.Invoke();
}

}  // namespace TheGame
