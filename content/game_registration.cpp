#include "content/game_registration.h"

#include "engine/core/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace Content {

void RegisterGame(Engine::Runtime& /*runtime*/) {
  // The game scene gets its level, screens and camera as those parts of the game arrive.
  Engine::SceneManager::Register(FirstSceneName, [](Engine::Scene& scene) { scene.CreateObject("Main Camera"); });
}

}  // namespace Content
