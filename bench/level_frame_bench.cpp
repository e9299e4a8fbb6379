// One headless frame of a level at its busiest: the game scene with a tower of 6 floors x 20 fire
// spots, every one burning, the jet spraying, 30 victims at the windows and the HUD. Measured
// twice: with the victims animated, then once every victim has fallen as a ragdoll. Nothing is
// drawn (the null render backend), so the figure is the simulation's cost per frame; the wet-paint
// canvas the jet paints is blitted by the CPU texel code here, as it is whenever no GL context exists.
//
// The frame's walks of components, the physics syncs and the particles are also measured beside
// their straightforward versions: "ComponentWalk" (the flat list of all against a walk of a
// snapshot rebuilt from an ordered map), "FrameHookWalks" (the three per-frame walks over the lists
// of the components that override each hook, against three walks over all) and "RaycastBurst" (the ray casts of a frame
// against the same casts with a full sync before each), and "WetPaint" (a frame of the level with two more decals on
// the facade's canvas, against the pass that drew them as first written alone: the canvas copied and the whole decal
// layer composited per decal, texel by texel). The particles' sizes and colours are worked out when read:
// "LevelFrameReadingParticles" adds reading them all, as drawing does; "ParticleStepSnapshotReference" is the copy of
// the system list a step used to make.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "content/fire_spot_template.h"
#include "content/game_registration.h"
#include "content/tower_template.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/object_search.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/component.h"
#include "engine/scene/component_hooks.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "framework/vfx/decals_canvas.h"
#include "gameplay/fire_control.h"
#include "gameplay/game_data_library.h"
#include "gameplay/placeable.h"
#include "gameplay/victim.h"
#include "tests/support/framework/straightforward_decals_canvas.h"

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int Floors = 6;
constexpr int PointsPerFloor = 20;
constexpr int VictimsPerFloor = 6;

Content::TowerPlan BenchTowerPlan() {
  Content::TowerPlan plan;
  plan.Name = "Bench Tower";
  plan.FloorCount = Floors;
  plan.PointsPerFloor = PointsPerFloor;
  plan.Width = 40.0f;
  plan.PlaceProbability = 1;
  plan.LastActivatedFloor = 0;
  // Victims wait only on floors that do not burn from the start: five floors of six.
  for (int floor = 1; floor < Floors; ++floor) {
    for (int bay = 0; bay < VictimsPerFloor; ++bay) plan.Victims.push_back({.Floor = floor, .Bay = bay * 3 + 1});
  }
  return plan;
}

/// The game with its scene loaded on the bench tower, every fire spot burning and the jet on.
class Level {
 public:
  Level() {
    Engine::Platform::SetDataFolderOverride(_dataFolder);
    _runtime = std::make_unique<Engine::Runtime>();
    Engine::Random::Seed(7);
    Content::RegisterGame(*_runtime);
    _runtime->RunStartup();
    const Content::TowerPlan plan = BenchTowerPlan();
    Engine::SceneObject& tower =
        Content::CreateTowerTemplate(plan, Content::CreateFireSpotTemplate({.Name = "Bench Tower Fire Spot"}),
                                     Engine::AssetStore::FindTemplate("Victim"));
    for (TheGame::LevelData& level : TheGame::GameDataLibrary::Instance().Levels) level.LocationTemplate = tower;
    Engine::SceneManager::Load(Content::GameSceneName);
    _runtime->Tick(FrameSeconds);
    for (TheGame::Placeable* spot : Engine::FindObjectsOfTypeInScenes<TheGame::Placeable>()) spot->SetIsActive(true);
    for (TheGame::FireControl* control : Engine::FindObjectsOfTypeInScenes<TheGame::FireControl>()) control->Press();
    for (int frame = 0; frame < 120; ++frame) _runtime->Tick(FrameSeconds);  // the flames fill up
  }
  ~Level() {
    _runtime.reset();
    std::filesystem::remove_all(_dataFolder);
  }

  Engine::Runtime& Runtime() { return *_runtime; }

  void MakeVictimsRagdolls() {
    if (_ragdolls) return;
    _ragdolls = true;
    for (TheGame::Victim* victim : Engine::FindObjectsOfTypeInScenes<TheGame::Victim>()) victim->TurnOnRagdoll();
    for (int frame = 0; frame < 30; ++frame) _runtime->Tick(FrameSeconds);
  }

  template <class T>
  static int Count() {
    return static_cast<int>(Engine::FindObjectsOfTypeInScenes<T>().size());
  }

 private:
  std::filesystem::path _dataFolder = std::filesystem::temp_directory_path() / "towerblaze-level-frame-bench";
  std::unique_ptr<Engine::Runtime> _runtime;
  bool _ragdolls = false;
};

Level& TheLevel() {
  static Level level;
  return level;
}

void BM_LevelFrame(benchmark::State& state) {
  Level& level = TheLevel();
  for (auto _ : state) level.Runtime().Tick(FrameSeconds);
  state.counters["spots"] = Level::Count<TheGame::Placeable>();
  state.counters["victims"] = Level::Count<TheGame::Victim>();
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMillisecond);

void BM_LevelFrameWithRagdolls(benchmark::State& state) {
  Level& level = TheLevel();
  level.MakeVictimsRagdolls();
  for (auto _ : state) level.Runtime().Tick(FrameSeconds);
}
BENCHMARK(BM_LevelFrameWithRagdolls)->Unit(benchmark::kMillisecond);

/// What drawing the frame adds to it: every particle system's sizes and colours, which the step
/// no longer works out (they are worked out when the particles are read, as a renderer does).
void BM_LevelFrameReadingParticles(benchmark::State& state) {
  Level& level = TheLevel();
  level.MakeVictimsRagdolls();
  std::vector<Engine::Ref<Engine::ParticleSystem>> systems;
  for (Engine::ParticleSystem* system : Engine::FindObjectsOfTypeInScenes<Engine::ParticleSystem>()) {
    systems.emplace_back(system);
  }
  std::size_t particles = 0;
  for (auto _ : state) {
    level.Runtime().Tick(FrameSeconds);
    particles = 0;
    for (const Engine::Ref<Engine::ParticleSystem>& system : systems) {
      if (system) particles += system->Particles().size();
    }
    benchmark::DoNotOptimize(particles);
  }
  state.counters["systems"] = static_cast<double>(systems.size());
  state.counters["particles"] = static_cast<double>(particles);
}
BENCHMARK(BM_LevelFrameReadingParticles)->Unit(benchmark::kMillisecond);

/// The copy of a reference to every particle system that each physics step used to make before
/// walking them: add it once per step to the frame above for the step as it was.
void BM_ParticleStepSnapshotReference(benchmark::State& state) {
  TheLevel().MakeVictimsRagdolls();
  std::vector<Engine::Ref<Engine::ParticleSystem>> systems;
  for (Engine::ParticleSystem* system : Engine::FindObjectsOfTypeInScenes<Engine::ParticleSystem>()) {
    if (system->IsActiveAndEnabled()) systems.emplace_back(system);
  }
  for (auto _ : state) {
    const std::vector<Engine::Ref<Engine::ParticleSystem>> snapshot = systems;
    benchmark::DoNotOptimize(snapshot.data());
  }
  state.counters["systems"] = static_cast<double>(systems.size());
}
BENCHMARK(BM_ParticleStepSnapshotReference)->Unit(benchmark::kMicrosecond);

bool Walked(const Engine::Component& component) {
  return component.IsActiveAndEnabled() && Engine::ComponentHooks::IsStarted(component);
}

/// The level's registered components in the map the frame used to copy into a snapshot per walk.
std::map<std::uint64_t, Engine::Component*> ReferenceRegistry() {
  std::map<std::uint64_t, Engine::Component*> components;
  Engine::ComponentRegistry::ForEach(
      [&](Engine::Component& component) { components.emplace(component.CreationNumber(), &component); });
  return components;
}

/// One walk of the level's components as the frame loop walks them, against the reference walk.
void BM_ComponentWalk(benchmark::State& state) {
  TheLevel().MakeVictimsRagdolls();
  int visited = 0;
  for (auto _ : state) {
    visited = 0;
    Engine::ComponentRegistry::ForEach([&](Engine::Component& component) { visited += Walked(component) ? 1 : 0; });
    benchmark::DoNotOptimize(visited);
  }
  state.counters["visited"] = visited;
}
BENCHMARK(BM_ComponentWalk)->Unit(benchmark::kMicrosecond);

void BM_ComponentWalkReference(benchmark::State& state) {
  TheLevel().MakeVictimsRagdolls();
  const std::map<std::uint64_t, Engine::Component*> registry = ReferenceRegistry();
  int visited = 0;
  for (auto _ : state) {
    std::vector<Engine::Component*> snapshot;
    snapshot.reserve(registry.size());
    for (const auto& entry : registry) snapshot.push_back(entry.second);
    visited = 0;
    for (Engine::Component* component : snapshot) visited += Walked(*component) ? 1 : 0;
    benchmark::DoNotOptimize(visited);
  }
  state.counters["visited"] = visited;
}
BENCHMARK(BM_ComponentWalkReference)->Unit(benchmark::kMicrosecond);

constexpr Engine::FrameHook FrameHooks[] = {Engine::FrameHook::FixedStep, Engine::FrameHook::Frame,
                                            Engine::FrameHook::LateFrame};

/// The frame's three per-frame walks as the frame loop walks them: each over the components whose
/// type overrides its hook. "visited" counts the hook calls they make.
void BM_FrameHookWalks(benchmark::State& state) {
  TheLevel().MakeVictimsRagdolls();
  int visited = 0;
  for (auto _ : state) {
    visited = 0;
    for (Engine::FrameHook hook : FrameHooks) {
      Engine::ComponentRegistry::ForEachWith(
          hook, [&](Engine::Component& component) { visited += Walked(component) ? 1 : 0; });
    }
    benchmark::DoNotOptimize(visited);
  }
  state.counters["visited"] = visited;
}
BENCHMARK(BM_FrameHookWalks)->Unit(benchmark::kMicrosecond);

/// The same three walks over every registered component, as before the lists per hook: each
/// visited component also cost a call of its (mostly empty) hook.
void BM_FrameHookWalksReference(benchmark::State& state) {
  TheLevel().MakeVictimsRagdolls();
  int visited = 0;
  for (auto _ : state) {
    visited = 0;
    for (int walk = 0; walk < static_cast<int>(std::size(FrameHooks)); ++walk) {
      Engine::ComponentRegistry::ForEach([&](Engine::Component& component) { visited += Walked(component) ? 1 : 0; });
    }
    benchmark::DoNotOptimize(visited);
  }
  state.counters["visited"] = visited;
}
BENCHMARK(BM_FrameHookWalksReference)->Unit(benchmark::kMicrosecond);

constexpr int RaysPerBurst = 200;

/// A burst of ray casts at the facade from the street, as the particles of a step cast them.
int CastBurst(const std::function<void()>& beforeEachCast) {
  int hits = 0;
  for (int ray = 0; ray < RaysPerBurst; ++ray) {
    beforeEachCast();
    const Engine::Vector3 origin{-20.0f + 0.2f * static_cast<float>(ray), 1.0f + 0.09f * static_cast<float>(ray), -6};
    Engine::RaycastHit hit;
    hits += Engine::Physics::Raycast(origin, {0, 0, 1}, hit, 20.0f) ? 1 : 0;
  }
  return hits;
}

void BM_RaycastBurst(benchmark::State& state) {
  TheLevel().MakeVictimsRagdolls();
  int hits = 0;
  for (auto _ : state) hits = CastBurst([] {});
  state.counters["hits"] = hits;
}
BENCHMARK(BM_RaycastBurst)->Unit(benchmark::kMicrosecond);

/// The same burst with every entry of the world synced before each cast, as it used to be: a
/// collider's setting touched to the value it has makes the sync look at everything again.
void BM_RaycastBurstReference(benchmark::State& state) {
  TheLevel().MakeVictimsRagdolls();
  Engine::Collider* touched = Engine::FindObjectsOfTypeInScenes<Engine::Collider>().front();
  const Engine::Vector3 center = touched->Center();
  int hits = 0;
  for (auto _ : state) hits = CastBurst([&] { touched->SetCenter(center); });
  state.counters["hits"] = hits;
}
BENCHMARK(BM_RaycastBurstReference)->Unit(benchmark::kMicrosecond);

/// A splash-sized decal, half see-through at its rim.
Engine::Texture2D& SplashDecal() {
  static Engine::Texture2D& decal = []() -> Engine::Texture2D& {
    constexpr int Side = 16;
    auto& texture =
        Engine::AssetStore::Create<Engine::Texture2D>(Side, Side, Engine::TextureFormat::ARGB32, false, "Bench Splash");
    for (int y = 0; y < Side; ++y) {
      for (int x = 0; x < Side; ++x) texture.SetPixel(x, y, {0.3f, 0.5f, 0.9f, (x + y) % 3 == 0 ? 0.5f : 1.0f});
    }
    texture.Apply();
    return texture;
  }();
  return decal;
}

const std::vector<Orvane::VFX::DecalEntry>& TwoSplashes() {
  static const std::vector<Orvane::VFX::DecalEntry> splashes = {{&SplashDecal(), {-3.0f, 6.0f}},
                                                                {&SplashDecal(), {-2.6f, 6.2f}}};
  return splashes;
}

void BM_WetPaintFrame(benchmark::State& state) {
  TheLevel().MakeVictimsRagdolls();
  Orvane::VFX::DecalsCanvas* canvas = Engine::FindObjectsOfTypeInScenes<Orvane::VFX::DecalsCanvas>().front();
  for (auto _ : state) {
    for (const Orvane::VFX::DecalEntry& splash : TwoSplashes()) canvas->Paint(splash);
    TheLevel().Runtime().Tick(FrameSeconds);
  }
}
BENCHMARK(BM_WetPaintFrame)->Unit(benchmark::kMillisecond);

/// Only the pass as first written, on a canvas of the facade's size: add it to the frame above
/// for the level frame as it was.
void BM_WetPaintPassReference(benchmark::State& state) {
  TheLevel().MakeVictimsRagdolls();
  Orvane::VFX::DecalsCanvas* canvas = Engine::FindObjectsOfTypeInScenes<Orvane::VFX::DecalsCanvas>().front();
  const int width = canvas->Size.x * canvas->PixelsPerUnit;
  const int height = canvas->Size.y * canvas->PixelsPerUnit;
  TestSupport::StraightforwardDecalsCanvas reference(width, height, canvas->PixelsPerUnit, canvas->TextureFilterMode,
                                                     std::nullopt);
  for (auto _ : state) reference.Draw(canvas->TargetSpriteRenderer->GetTransform(), TwoSplashes());
  state.counters["texels"] = width * height;
}
BENCHMARK(BM_WetPaintPassReference)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
