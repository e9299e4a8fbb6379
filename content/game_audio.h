#pragma once

namespace Engine {
class Scene;
}
namespace TheGame {
class GameplayManager;
}

namespace Content {

/// The game scene's sound: the mixer follows the player's volume settings, the music loop plays on
/// the music group and the fire's crackle on the effects group; the level's outcome plays the
/// victory or the defeat phrase.
void AddGameAudio(Engine::Scene& scene, TheGame::GameplayManager& gameplay);

}  // namespace Content
