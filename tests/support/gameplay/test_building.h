#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "gameplay/building.h"
#include "gameplay/building_floor.h"
#include "gameplay/fire.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/placeable.h"

namespace TestSupport {

/// A level's building made in code in the live test scene, the way a level's location is made:
/// a GameplayManager first, then an inactive building object whose floors (its children, in the
/// order added) carry place points. `Activate` brings it to life, which builds it.
class TestBuilding {
 public:
  /// Makes the GameplayManager (unless `withManager` is false) and the inactive building object.
  explicit TestBuilding(Engine::Scene& scene, bool withManager = true);

  /// A floor with place points at these world positions, filled with `templateObject` at `probability`.
  TheGame::BuildingFloor& AddFloor(const std::vector<Engine::Vector3>& points, TheGame::Placeable& templateObject,
                                   float probability = 1);
  /// Activates the building object: the building is built and enabled.
  TheGame::Building& Activate();

  /// The placed placeables of one floor, in place-point order.
  std::vector<TheGame::Placeable*> Placed(std::size_t floor) const;
  /// Every placed placeable, floor by floor.
  std::vector<TheGame::Placeable*> AllPlaced() const;
  int ActiveCount() const;

  /// A placeable template without anything on it.
  static TheGame::Placeable& PlainTemplate(const std::string& name = "Spot");
  /// A placeable template carrying a fire of `levels` levels of `levelHealth` each, wired as the
  /// game's fire templates are: activation lights level 0 and starts the growth timer, the timer's
  /// completion levels up, a level's death levels down, `OnCantLevelDown` puts the placeable out,
  /// stops the timer and turns the levels off, deactivation stops growth.
  static TheGame::Placeable& FireTemplate(int levels = 3, int levelHealth = 10, const std::string& name = "FireSpot");

  TheGame::GameplayManager* Manager = nullptr;
  Engine::SceneObject& Object;
  TheGame::Building& Building;
};

}  // namespace TestSupport
