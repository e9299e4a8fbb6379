#include "app/game_start.h"

#include "content/game_registration.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_manager.h"

namespace App {

bool StartGame(Engine::Runtime& runtime) {
  Content::RegisterGame(runtime);
  if (!runtime.RunStartup()) {
    Engine::Log::Error("The game could not start: see the errors above.");
    return false;
  }
  Engine::SceneManager::Load(Content::FirstSceneName);
  return true;
}

}  // namespace App
