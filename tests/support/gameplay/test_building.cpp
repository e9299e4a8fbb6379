/*
 * Makes a building in code for gameplay tests and reads back what it placed. The constructor
 * leaves the building object inactive, AddFloor hangs floors and place points under it, and
 * Activate then switches it on, so floors must be added before that call. Placed, AllPlaced and
 * ActiveCount look at the pairs the floors hold afterwards. The two template makers supply what a
 * floor is filled with, and FireTemplate connects its parts through event bindings.
 */
#include "support/gameplay/test_building.h"

#include <string>

#include "engine/assets/asset_store.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/transform.h"
#include "gameplay/shooting/damageable.h"

namespace TestSupport {
namespace {

TheGame::GameplayManager* MakeManager(Engine::Scene& scene, bool withManager) {
  if (!withManager) return nullptr;
  return &scene.CreateObject("GameplayManager").AddComponent<TheGame::GameplayManager>();
}

// The object is switched off before the Building component is added, so that nothing is built
// before the floors exist.
Engine::SceneObject& MakeInactive(Engine::Scene& scene) {
  Engine::SceneObject& object = scene.CreateObject("Building");
  object.SetActive(false);
  return object;
}

}  // namespace

// Members are initialized in the order the class declares them, so the manager exists before the
// building object and the component comes last.
TestBuilding::TestBuilding(Engine::Scene& scene, bool withManager)
    : Manager(MakeManager(scene, withManager)),
      Object(MakeInactive(scene)),
      Building(Object.AddComponent<TheGame::Building>()) {}

TheGame::BuildingFloor& TestBuilding::AddFloor(const std::vector<Engine::Vector3>& points,
                                               TheGame::Placeable& templateObject, float probability) {
  // The floor's number is the count before it is added, so names start at "Floor 0" and match the
  // index that Placed takes.
  Engine::SceneObject& floorObject = Object.CreateChild("Floor " + std::to_string(Building.Floors.size()));
  auto& floor = floorObject.AddComponent<TheGame::BuildingFloor>();
  floor.PlaceProbability = probability;
  floor.Placeables = {templateObject};
  for (std::size_t i = 0; i < points.size(); ++i) {
    Engine::SceneObject& point = floorObject.CreateChild("Point " + std::to_string(i));
    point.GetTransform().SetPosition(points[i]);
    floor.Places.emplace_back(point.GetTransform());
  }
  Building.Floors.emplace_back(floor);
  return floor;
}

TheGame::Building& TestBuilding::Activate() {
  Object.SetActive(true);
  return Building;
}

std::vector<TheGame::Placeable*> TestBuilding::Placed(std::size_t floor) const {
  std::vector<TheGame::Placeable*> placed;
  for (const TheGame::PlaceablePointPair& pair : Building.Floors.at(floor)->PlacedObjects()) {
    placed.push_back(pair.PlacedObject.Get());
  }
  return placed;
}

std::vector<TheGame::Placeable*> TestBuilding::AllPlaced() const {
  std::vector<TheGame::Placeable*> all;
  for (std::size_t floor = 0; floor < Building.Floors.size(); ++floor) {
    for (TheGame::Placeable* placed : Placed(floor)) all.push_back(placed);
  }
  return all;
}

int TestBuilding::ActiveCount() const {
  int count = 0;
  for (const TheGame::Placeable* placed : AllPlaced()) count += placed->IsActive() ? 1 : 0;
  return count;
}

TheGame::Placeable& TestBuilding::PlainTemplate(const std::string& name) {
  return Engine::AssetStore::CreateTemplate(name).AddComponent<TheGame::Placeable>();
}

TheGame::Placeable& TestBuilding::FireTemplate(int levels, int levelHealth, const std::string& name) {
  Engine::SceneObject& root = Engine::AssetStore::CreateTemplate(name);
  auto& placeable = root.AddComponent<TheGame::Placeable>();
  auto& fire = root.AddComponent<TheGame::Fire>();
  for (int i = 0; i < levels; ++i) {
    Engine::SceneObject& level = root.CreateChild("Level " + std::to_string(i));
    auto& collider = level.AddComponent<Engine::BoxCollider>();
    // Each level's collider starts off; lighting a level is left to EnableLevel.
    collider.SetEnabled(false);
    auto& flames = level.AddComponent<Engine::ParticleSystem>();
    auto& health = level.AddComponent<TheGame::Shooting::Damageable>();
    health.DefaultHealth = levelHealth;
    // All levels share the one fire on the root, so whichever level dies, the same LevelDown runs.
    health.OnDie.Bind(fire, [](TheGame::Fire& f, TheGame::Shooting::Damageable&, int, int) { f.LevelDown(); });
    fire.FireLevels.push_back(TheGame::Fire::FireInfo{collider, flames, health});
  }
  placeable.OnActivated.Bind(fire, [](TheGame::Fire& f) {
    f.EnableLevel(0);
    f.StartStrongerTimer();
  });
  // Growth stops here also when something other than the fire itself deactivates the placeable.
  placeable.OnDeactivated.Bind(fire, &TheGame::Fire::StopStrongerTimer);
  fire.StrongerTimer.OnComplete.Bind(fire, &TheGame::Fire::LevelUp);
  fire.OnCantLevelDown.Bind(fire, [](TheGame::Fire& f) {
    f.PlaceableRef()->SetIsActive(false);
    f.StopStrongerTimer();
    f.DisableAllLevels();
  });
  return placeable;
}

}  // namespace TestSupport
