// The all-objects search by type over the game as start-up leaves it (main menu loaded, every asset
// and template in the store), beside the straightforward scan that casts every object. The types
// are the ones start-up searches for (the menus, the two settings singletons) and one that most
// objects are (every component), so the figures show both a rare and a broad search.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "content/data_assets.h"
#include "content/game_registration.h"
#include "engine/assets/object_search.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/platform/platform.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/component.h"
#include "framework/application_settings_base.h"
#include "framework/ui/menu_base2.h"
#include "gameplay/persistent_data_storage.h"

namespace {

/// The game after start-up, for the whole run.
class StartedGame {
 public:
  StartedGame() {
    Engine::Platform::SetDataFolderOverride(_dataFolder);
    _runtime = std::make_unique<Engine::Runtime>();
    Engine::Random::Seed(7);
    Content::LoadDataAssets();
    Content::RegisterGame(*_runtime);
    _runtime->RunStartup(Content::FirstSceneName);
    _runtime->Tick(1.0f / 60.0f);
  }
  ~StartedGame() {
    _runtime.reset();
    std::filesystem::remove_all(_dataFolder);
  }

  static StartedGame& Instance() {
    static StartedGame game;
    return game;
  }

 private:
  std::filesystem::path _dataFolder = std::filesystem::temp_directory_path() / "towerblaze-object-search-bench";
  std::unique_ptr<Engine::Runtime> _runtime;
};

/// The reference: every object, cast one by one.
template <class T>
std::vector<T*> FullScan() {
  std::vector<T*> found;
  for (Engine::Object* object : Engine::Object::AllObjects()) {
    if (auto* typed = dynamic_cast<T*>(object)) found.push_back(typed);
  }
  return found;
}

void Report(benchmark::State& state, std::size_t found) {
  state.counters["found"] = static_cast<double>(found);
  state.counters["objects"] = static_cast<double>(Engine::Object::AllObjects().size());
}

template <class T>
void BM_FullScan(benchmark::State& state) {
  StartedGame::Instance();
  std::size_t found = 0;
  for (auto _ : state) {
    const auto objects = FullScan<T>();
    found = objects.size();
    benchmark::DoNotOptimize(objects.data());
  }
  Report(state, found);
}

template <class T>
void BM_TypeSearch(benchmark::State& state) {
  StartedGame::Instance();
  if (Engine::FindAllObjectsOfType<T>() != FullScan<T>()) {
    state.SkipWithError("the type search differs from the full scan");
    return;
  }
  std::size_t found = 0;
  for (auto _ : state) {
    const auto objects = Engine::FindAllObjectsOfType<T>();
    found = objects.size();
    benchmark::DoNotOptimize(objects.data());
  }
  Report(state, found);
}

}  // namespace

BENCHMARK(BM_FullScan<Orvane::UI::MenuBase2>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeSearch<Orvane::UI::MenuBase2>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullScan<Orvane::ApplicationSettingsBase>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeSearch<Orvane::ApplicationSettingsBase>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullScan<TheGame::PersistentDataStorage>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeSearch<TheGame::PersistentDataStorage>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullScan<Engine::Component>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeSearch<Engine::Component>)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
