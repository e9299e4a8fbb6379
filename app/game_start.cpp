#include "app/game_start.h"

#include <exception>
#include <string>

#include "app/command_line.h"
#include "content/data_assets.h"
#include "content/game_registration.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "framework/application_settings_base.h"

namespace App {

bool StartGame(Engine::Runtime& runtime, const CommandLine& options) {
  if (options.Seed) Engine::Random::Seed(*options.Seed);
  // The data files come first: a broken one stops the start with its own message, before the
  // start-up stages, which look for its assets, add errors of their own.
  try {
    Content::LoadDataAssets();
  } catch (const std::exception& error) {
    Engine::Log::Error(std::string("The game cannot start: ") + error.what());
    return false;
  }
  Content::RegisterGame(runtime);
  if (!runtime.RunStartup()) {
    Engine::Log::Error("The game could not start: see the errors above.");
    return false;
  }
  if (options.Language) {
    // As the settings' language list does: the run shows it, and it stays the player's choice.
    Orvane::ApplicationSettingsBase& settings = Orvane::ApplicationSettingsBase::Instance();
    settings.SetLanguage(*options.Language);
    settings.SaveToFile(true);
  }
  Engine::SceneManager::Load(Content::FirstSceneName);
  return true;
}

}  // namespace App
