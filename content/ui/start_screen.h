#pragma once

namespace Engine {
class Scene;
}
namespace TheGame {
class GameplayManager;
}

namespace Content {

/// The level's start control: the level waits under a typed-out prompt until the first tap, click,
/// key or controller button, which starts play; the screen then goes away.
void AddStartScreen(Engine::Scene& scene, TheGame::GameplayManager& gameplay);

}  // namespace Content
