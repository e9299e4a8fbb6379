#pragma once

namespace Engine {
class Scene;
}
namespace TheGame {
class GameplayManager;
}

namespace Content {

/// Shown a moment after the level is lost: what was lost, and "Retry", which plays the same level again.
void AddDefeatScreen(Engine::Scene& scene, TheGame::GameplayManager& gameplay);

}  // namespace Content
