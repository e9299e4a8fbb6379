#pragma once

namespace Engine {
class Scene;
}
namespace TheGame {
class GameplayManager;
class LevelManager;
}  // namespace TheGame

namespace Content {

/// Shown a moment after the level is won: one to three stars, the coins the level pays, the people
/// saved, and "Next", which pays, saves, moves the progress on and loads the next level.
void AddVictoryScreen(Engine::Scene& scene, TheGame::GameplayManager& gameplay, TheGame::LevelManager& levels);

}  // namespace Content
