#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/events/bound_event.h"
#include "engine/events/listener_subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "gameplay/placeable.h"
#include "gameplay/placeable_point_pair.h"

namespace TheGame {

/// One floor of the building: it fills its place points with copies of its placeable templates,
/// owns those copies, and turns their activations into floor events (first fire on a dark floor,
/// any fire, the floor going dark).
class BuildingFloor : public Engine::Component {
 public:
  /// An activation left exactly one active placeable on the floor.
  Engine::BoundEvent<> OnFirstActivated;
  /// Any placeable of the floor became active.
  Engine::BoundEvent<> OnAnyActivated;
  /// Raised by `ActivateWholeFloor`.
  Engine::BoundEvent<> OnWholeFloorActivated;
  /// A deactivation left no active placeable on the floor.
  Engine::BoundEvent<> OnWholeFloorDeactivated;
  /// Where victims of this floor are blown away from; the floor's own transform when left empty.
  Engine::Ref<Engine::Transform> ExplosionPoint;
  /// Chance in 0..1 that a place point gets a placeable: a point is filled when a draw in [0, 1] is
  /// at most this value, so 1 fills every point and 0 only on an exact 0 draw.
  float PlaceProbability = 0.5f;
  /// The templates to choose from, uniformly.
  std::vector<Engine::Ref<Placeable>> Placeables;
  /// The floor's place points, in order.
  std::vector<Engine::Ref<Engine::Transform>> Places;

  /// What `ReplaceAll` placed, in `Places` order.
  const std::vector<PlaceablePointPair>& PlacedObjects() const { return _placedObjects; }
  /// Whether any placed placeable is active.
  bool IsFloorActive() const;

  /// Destroys the copies placed before (at the frame's end) and places new ones: each place point,
  /// in order, passes a random draw against `PlaceProbability` and then gets a copy of a randomly
  /// chosen template under it, keeping the template's local placement. Empty place points are
  /// skipped. Throws ArgumentOutOfRangeError when a point is to be filled and there is no template,
  /// NullReferenceError when the chosen template is missing.
  void ReplaceAll();
  /// Sets every placed placeable active, then raises `OnWholeFloorActivated` (also with none placed).
  void ActivateWholeFloor();

 protected:
  void onCreate() override;

 private:
  void RemovePlaced();
  void Place(const Placeable& templateObject, Engine::Transform& point);
  const Placeable& ChooseTemplate() const;
  int ActiveCount() const;
  /// On every activation of a placed copy: raises `OnFirstActivated` when exactly one is active.
  void CheckIfFirst();
  /// On every deactivation of a placed copy: raises `OnWholeFloorDeactivated` when none is active.
  void CheckPlacedObjects();

  std::vector<PlaceablePointPair> _placedObjects;
  /// On the placed copies' activations and deactivations, taken away when they are replaced.
  std::vector<Engine::ListenerSubscription> _placedListeners;
};

}  // namespace TheGame
