#pragma once

#include <string>

namespace Engine {
class Runtime;
}

namespace Content {

/// The scene the game opens with: the title, the shop and the settings over the burning tower.
inline const std::string MainMenuSceneName = "Main Menu";
/// The scene of a level being played.
inline const std::string GameSceneName = "Game";
inline const std::string& FirstSceneName = MainMenuSceneName;

/// Registers every scene builder and start-up routine of the game with the runtime. This is the
/// one place where the game's scenes are put together.
void RegisterGame(Engine::Runtime& runtime);

}  // namespace Content
