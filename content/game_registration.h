#pragma once

#include <string>

namespace Engine {
class Runtime;
}

namespace Content {

/// The name of the scene the game opens with.
inline const std::string FirstSceneName = "Game";

/// Registers every scene builder and start-up routine of the game with the runtime. This is the
/// one place where the game's scenes are put together.
void RegisterGame(Engine::Runtime& runtime);

}  // namespace Content
