#pragma once

namespace Engine {
class Runtime;
}

namespace App {
struct CommandLine;

/// Seeds the random generator when asked, loads the data files, registers the game with the runtime,
/// runs its start-up, sets the language when asked and loads the first scene. Returns false, after
/// logging why, when the start-up failed and the game must not run; a broken data file gives one
/// error line naming the file and the key path, and nothing else is tried.
bool StartGame(Engine::Runtime& runtime, const CommandLine& options);

}  // namespace App
