#pragma once

namespace Engine {
class Scene;
}
namespace TheGame {
class GameplayManager;
}

namespace Content {

/// The pause menu, shown while the gameplay is paused (by the player or by the window losing
/// focus): Resume and Restart on a card over a blurred still of the level at the moment of pausing.
void AddPauseScreen(Engine::Scene& scene, TheGame::GameplayManager& gameplay);

}  // namespace Content
