#pragma once

namespace Engine {
class Runtime;
}

namespace App {

/// Registers the game with the runtime, runs its start-up and loads the first scene. Returns false,
/// after logging why, when the start-up failed and the game must not run.
bool StartGame(Engine::Runtime& runtime);

}  // namespace App
