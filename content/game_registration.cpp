/*
 * Hooks the game into the runtime: start-up work is queued by stage, and the two scenes are
 * registered by name with their builders. Nothing is built here; RegisterGame hands over
 * callbacks, so it must run before the runtime reaches those stages.
 */
#include "content/game_registration.h"

#include "content/data_assets.h"
#include "content/game_scene.h"
#include "content/main_menu_scene.h"
#include "engine/assets/asset_store.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/validate_authored.h"
#include "framework/system_dependent_object_activator.h"
#include "framework/ui/menu_base2.h"
#include "gameplay/application_settings.h"
#include "gameplay/game_data_library.h"
#include "gameplay/on_game_loading.h"
#include "gameplay/persistent_data_storage.h"

namespace Content {
namespace {

/// Builds the scene, then validates what it authored: the scene and the templates made on the way.
Engine::SceneManager::Builder Validated(void (*build)(Engine::Scene&)) {
  // Captures the function pointer by value, so the builder stays valid after Validated returns.
  // Templates are checked after the build, since building can add some.
  return [build](Engine::Scene& scene) {
    build(scene);
    Engine::ValidateAuthored(scene);
    Engine::ValidateAuthored(Engine::AssetStore::Templates());
  };
}

}  // namespace

void RegisterGame(Engine::Runtime& runtime) {
  // Order matters: the data assets are loaded and checked before the three Instance calls, whose
  // results are dropped because just their effect is wanted.
  runtime.AddStartupHook(Engine::StartupStage::AfterCodeLoaded, [] {
    LoadDataAssets();
    Engine::ValidateAuthored(Engine::AssetStore::Templates());
    Orvane::ApplicationSettingsBase::Instance();
    TheGame::PersistentDataStorage::Instance();
    TheGame::GameDataLibrary::Instance();
  });
  runtime.AddStartupHook(Engine::StartupStage::BeforeSplash, [] { TheGame::OnGameLoading::OnGameLoaded(); });
  Orvane::SystemDependentObjectActivator::RegisterStartupHooks(runtime);
  Orvane::UI::MenuBase2::RegisterStartupHooks(runtime);
  Engine::SceneManager::Register(MainMenuSceneName, Validated(BuildMainMenuScene));
  Engine::SceneManager::Register(GameSceneName, Validated(BuildGameScene));
}

}  // namespace Content
