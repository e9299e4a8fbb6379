#pragma once

namespace Engine {
class Scene;
}
namespace TheGame {
class GameplayManager;
}

namespace Content {

/// The heads-up display over the level in play: level number, coin balance, burning fires per
/// strength, people still in the building, the frame-rate counter and a pause button.
void AddHudScreen(Engine::Scene& scene, TheGame::GameplayManager& gameplay);

}  // namespace Content
