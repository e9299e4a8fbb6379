// The weapon's jet: one recomputation of the trajectory arc, as each physics step makes it, against
// a burning building of 10 floors with 20 fire spots each (the game's tower and fire spot
// templates, every point filled and every floor burning, so every spot's hit box is in the physics
// world). The arc is aimed across the facade, where it meets nothing and casts all its rays, and
// into the fire, where it stops at the first spot it reaches. Each iteration is either the
// recomputation alone or a whole frame with exactly one physics step, which runs it through
// `onFixedStep`. "rays/s" counts the rays cast; "colliders" is the size of the physics world.

#include <benchmark/benchmark.h>

#include <memory>

#include "content/fire_spot_template.h"
#include "content/layers.h"
#include "content/tower_template.h"
#include "engine/math/quaternion.h"
#include "engine/physics/physics_world.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/shooting/trajectory_simulation.h"

namespace {

constexpr float PhysicsStep = 0.02f;
constexpr int Floors = 10;
constexpr int PointsPerFloor = 20;

/// The game's trajectory, with its physics-step hook callable on its own.
class MeasuredTrajectory final : public TheGame::Shooting::TrajectorySimulation {
 public:
  void RecomputeNow() { onFixedStep(); }
};

/// Where the jet starts and which way its right axis points.
struct Aim {
  Engine::Vector3 Position;
  Engine::Vector3 Euler;
};
/// In front of the facade, from one side to the other: the arc falls across all floors' fronts.
constexpr Aim AcrossTheFacade{{-9, 30, -2.5f}, {0, 0, 0}};
/// Straight at the fourth floor's middle spots from 8 units in front; the fourth ray meets one.
constexpr Aim IntoTheFire{{0, 14.3f, -8}, {0, -90, 0}};

/// A runtime with the burning building in its live scene and one jet.
class Stage {
 public:
  Stage() {
    Engine::SceneManager::Register("Bench", [](Engine::Scene&) {});
    Engine::SceneManager::Load("Bench");
    Engine::Scene& scene = *Engine::SceneManager::ActiveScene();
    scene.CreateObject("GameplayManager").AddComponent<TheGame::GameplayManager>();
    Content::TowerPlan plan;
    plan.Name = "Bench Tower";
    plan.FloorCount = Floors;
    plan.PointsPerFloor = PointsPerFloor;
    plan.PlaceProbability = 1;
    plan.LastActivatedFloor = Floors - 1;
    Engine::Instantiate(Content::CreateTowerTemplate(plan, Content::CreateFireSpotTemplate()));

    Engine::SceneObject& jetObject = scene.CreateObject("Jet");
    _jet = &jetObject.AddComponent<MeasuredTrajectory>();
    _jet->Mask = Engine::LayerMask::FromLayers({0, Content::FireLayer});
    _runtime.Tick(PhysicsStep);  // one physics step: the frame delta is now the step length
  }

  MeasuredTrajectory& AimedJet(const Aim& aim) {
    _jet->GetTransform().SetPositionAndRotation(aim.Position, Engine::Euler(aim.Euler));
    return *_jet;
  }
  Engine::Runtime& Runtime() { return _runtime; }

 private:
  Engine::Runtime _runtime;
  MeasuredTrajectory* _jet = nullptr;
};

/// Built on first use; released before main returns, while the engine's state still exists.
std::unique_ptr<Stage> CurrentStage;

Stage& TheStage() {
  if (!CurrentStage) CurrentStage = std::make_unique<Stage>();
  return *CurrentStage;
}

/// Every point appended after the fire point ends one ray.
void CountRays(benchmark::State& state, const MeasuredTrajectory& jet, bool expectHit) {
  if ((jet.HitObject() != nullptr) != expectHit) {
    state.SkipWithError(expectHit ? "the jet missed the fire" : "the jet hit something");
    return;
  }
  const auto rays = static_cast<double>(jet.Segments().size() - 1);
  state.counters["rays"] = rays;
  state.counters["colliders"] = static_cast<double>(Engine::PhysicsWorld::Current().ColliderCount());
  state.counters["rays/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * rays, benchmark::Counter::kIsRate);
}

void Recompute(benchmark::State& state, const Aim& aim, bool expectHit) {
  MeasuredTrajectory& jet = TheStage().AimedJet(aim);
  for (auto _ : state) {
    jet.RecomputeNow();
    benchmark::DoNotOptimize(jet.Segments().data());
  }
  CountRays(state, jet, expectHit);
}

void FrameWithOnePhysicsStep(benchmark::State& state, const Aim& aim, bool expectHit) {
  Stage& stage = TheStage();
  MeasuredTrajectory& jet = stage.AimedJet(aim);
  for (auto _ : state) stage.Runtime().Tick(PhysicsStep);
  CountRays(state, jet, expectHit);
}

void BM_TrajectoryAcrossTheFacade(benchmark::State& state) { Recompute(state, AcrossTheFacade, false); }
void BM_TrajectoryIntoTheFire(benchmark::State& state) { Recompute(state, IntoTheFire, true); }
void BM_FrameAcrossTheFacade(benchmark::State& state) { FrameWithOnePhysicsStep(state, AcrossTheFacade, false); }
void BM_FrameIntoTheFire(benchmark::State& state) { FrameWithOnePhysicsStep(state, IntoTheFire, true); }

BENCHMARK(BM_TrajectoryAcrossTheFacade);
BENCHMARK(BM_TrajectoryIntoTheFire);
BENCHMARK(BM_FrameAcrossTheFacade);
BENCHMARK(BM_FrameIntoTheFire);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  CurrentStage.reset();
  return 0;
}
