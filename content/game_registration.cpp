#include "content/game_registration.h"

#include "content/data_assets.h"
#include "content/game_scene.h"
#include "content/main_menu_scene.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "framework/system_dependent_object_activator.h"
#include "framework/ui/menu_base2.h"
#include "gameplay/application_settings.h"
#include "gameplay/game_data_library.h"
#include "gameplay/on_game_loading.h"
#include "gameplay/persistent_data_storage.h"

namespace Content {

void RegisterGame(Engine::Runtime& runtime) {
  runtime.AddStartupHook(Engine::StartupStage::AfterCodeLoaded, [] {
    LoadDataAssets();
    Orvane::ApplicationSettingsBase::Instance();
    TheGame::PersistentDataStorage::Instance();
    TheGame::GameDataLibrary::Instance();
  });
  runtime.AddStartupHook(Engine::StartupStage::BeforeSplash, [] { TheGame::OnGameLoading::OnGameLoaded(); });
  Orvane::SystemDependentObjectActivator::RegisterStartupHooks(runtime);
  Orvane::UI::MenuBase2::RegisterStartupHooks(runtime);
  Engine::SceneManager::Register(MainMenuSceneName, BuildMainMenuScene);
  Engine::SceneManager::Register(GameSceneName, BuildGameScene);
}

}  // namespace Content
