// The fire's spread: one `Building::ActivateNearestPoints` with half of the points burning, at
// 1 000, 10 000 and 50 000 points, beside the straightforward transcription (every burning point
// reads every candidate's world position and stably sorts all of them), run on the same state.
// The building has floors of 10 × 10 place points one unit apart, 3 units between floors, so that
// many distances tie exactly; a seeded half of the points burns. Each measured spread is undone
// outside the clock (the building lets put-out points catch fire again, so undoing changes
// nothing), so every iteration spreads from the same state. The indexed rows time the whole call,
// lighting and events included; the straightforward rows time only finding what to light.
// The straightforward spread at 50 000 points takes over a minute: it runs a single iteration.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/building.h"
#include "gameplay/building_floor.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/nearest_point_index.h"
#include "gameplay/placeable.h"
#include "tests/support/gameplay/straightforward_spread.h"

namespace {

constexpr int PointsPerSide = 10;
constexpr int PointsPerFloor = PointsPerSide * PointsPerSide;
constexpr float FloorHeight = 3;
constexpr int Sizes[] = {1'000, 10'000, 50'000};

/// A runtime with a built building of `points` place points, every one filled, half of them burning.
class BurningBuilding {
 public:
  explicit BurningBuilding(int points) : _points(points) {
    Engine::SceneManager::Register("Bench", [](Engine::Scene&) {});
    Engine::SceneManager::Load("Bench");
    Engine::Scene& scene = *Engine::SceneManager::ActiveScene();
    scene.CreateObject("GameplayManager").AddComponent<TheGame::GameplayManager>();
    Engine::SceneObject& object = scene.CreateObject("Building");
    object.SetActive(false);
    _building = &object.AddComponent<TheGame::Building>();
    _building->LastActivatedFloor = 0;
    _building->AllowReactivation = true;
    auto& spot = Engine::AssetStore::CreateTemplate("Spot").AddComponent<TheGame::Placeable>();
    for (int floor = 0; floor * PointsPerFloor < points; ++floor) AddFloor(object, floor, spot);
    object.SetActive(true);
    SetHalfBurning();
  }

  int Points() const { return _points; }
  TheGame::Building& Building() { return *_building; }

  /// Back to the measured state: exactly the seeded half burns.
  void Restore() {
    for (std::size_t i = 0; i < _placed.size(); ++i) _placed[i]->SetIsActive(_burning[i]);
  }

 private:
  void AddFloor(Engine::SceneObject& building, int floor, TheGame::Placeable& spot) {
    Engine::SceneObject& floorObject = building.CreateChild("Floor " + std::to_string(floor));
    floorObject.GetTransform().SetPosition({0, FloorHeight * static_cast<float>(floor), 0});
    auto& buildingFloor = floorObject.AddComponent<TheGame::BuildingFloor>();
    buildingFloor.PlaceProbability = 1;
    buildingFloor.Placeables = {spot};
    for (int i = 0; i < PointsPerFloor && floor * PointsPerFloor + i < _points; ++i) {
      Engine::SceneObject& point = floorObject.CreateChild("Point " + std::to_string(i));
      point.GetTransform().SetLocalPosition(
          {static_cast<float>(i % PointsPerSide), 0, static_cast<float>(i / PointsPerSide)});
      buildingFloor.Places.emplace_back(point.GetTransform());
    }
    _building->Floors.emplace_back(buildingFloor);
  }

  void SetHalfBurning() {
    for (const Engine::Ref<TheGame::BuildingFloor>& floor : _building->Floors) {
      for (const TheGame::PlaceablePointPair& pair : floor->PlacedObjects()) _placed.push_back(pair.PlacedObject.Get());
    }
    std::vector<std::size_t> order(_placed.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(20240601));
    _burning.assign(_placed.size(), false);
    for (std::size_t i = 0; i < order.size() / 2; ++i) _burning[order[i]] = true;
    Restore();
  }

  Engine::Runtime _runtime;
  int _points;
  TheGame::Building* _building = nullptr;
  std::vector<TheGame::Placeable*> _placed;
  std::vector<bool> _burning;
};

/// Built on first use; released before main returns, while the engine's state still exists.
std::unique_ptr<BurningBuilding> CurrentBuilding;

/// The building of this size, built on first request; asking for another size replaces it.
BurningBuilding& BuildingOf(int points) {
  if (!CurrentBuilding || CurrentBuilding->Points() != points) {
    CurrentBuilding.reset();
    CurrentBuilding = std::make_unique<BurningBuilding>(points);
  }
  return *CurrentBuilding;
}

void Straightforward(benchmark::State& state, int points) {
  BurningBuilding& building = BuildingOf(points);
  for (auto _ : state) {
    benchmark::DoNotOptimize(TestSupport::StraightforwardPointsToLight(building.Building()));
  }
  state.counters["points"] = points;
}

void Indexed(benchmark::State& state, int points) {
  BurningBuilding& building = BuildingOf(points);
  for (auto _ : state) {
    building.Building().ActivateNearestPoints();
    state.PauseTiming();
    building.Restore();
    state.ResumeTiming();
  }
  state.counters["points"] = points;
}

/// The index alone on the same points, their world positions read beforehand: how the search
/// itself grows, apart from reading the scene and lighting.
void IndexAlone(benchmark::State& state, int points) {
  TheGame::Building& building = BuildingOf(points).Building();
  std::vector<Engine::Vector3> sources;
  std::vector<Engine::Vector3> candidates;
  for (const Engine::Ref<TheGame::BuildingFloor>& floor : building.Floors) {
    for (const TheGame::PlaceablePointPair& pair : floor->PlacedObjects()) {
      (pair.PlacedObject->IsActive() ? sources : candidates).push_back(pair.PlacePoint->Position());
    }
  }
  std::vector<std::size_t> nearest;
  for (auto _ : state) {
    const TheGame::NearestPointIndex index(candidates);
    nearest.clear();
    for (const Engine::Vector3& origin : sources) index.AppendNearest(origin, 1, nearest);
    benchmark::DoNotOptimize(nearest.data());
  }
  state.counters["points"] = points;
}

/// Size-major order, so that each building is built once.
void RegisterAll() {
  for (const int points : Sizes) {
    auto* straightforward = benchmark::RegisterBenchmark("Spread/Straightforward", Straightforward, points);
    straightforward->Arg(points)->Unit(benchmark::kMillisecond)->UseRealTime();
    if (points >= 50'000) straightforward->Iterations(1);
    benchmark::RegisterBenchmark("Spread/Indexed", Indexed, points)
        ->Arg(points)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Spread/IndexAlone", IndexAlone, points)
        ->Arg(points)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
}

}  // namespace

int main(int argc, char** argv) {
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  CurrentBuilding.reset();
  benchmark::Shutdown();
  return 0;
}
