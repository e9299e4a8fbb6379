#include "app/game_app.h"

#include <cstdio>
#include <exception>

#include "content/game_registration.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_manager.h"

namespace App {
namespace {

constexpr float HeadlessFrameSeconds = 1.0f / 60.0f;

int RunHeadless(Engine::Runtime& runtime, const CommandLine& options) {
  const int frames = options.Frames.value_or(600);
  for (int frame = 0; frame < frames; ++frame) runtime.Tick(HeadlessFrameSeconds);
  Engine::Log::Info("Ran " + std::to_string(frames) + " frames headless.");
  return 0;
}

}  // namespace

int RunGame(const CommandLine& options, const std::string& programName) {
  if (options.ShowHelp) {
    std::fputs(HelpText(programName).c_str(), stdout);
    return 0;
  }
  if (options.ShowVersion) {
    std::printf("towerblaze %s\n", std::string(Engine::Platform::ApplicationVersion()).c_str());
    return 0;
  }
  try {
    if (options.DataDir) Engine::Platform::SetDataFolderOverride(*options.DataDir);
    Engine::Runtime runtime;
    Content::RegisterGame(runtime);
    if (!runtime.RunStartup()) {
      Engine::Log::Error("The game could not start: see the errors above.");
      return 1;
    }
    Engine::SceneManager::Load(Content::FirstSceneName);
    // The window and renderer arrive later; until then every run is the headless loop.
    return RunHeadless(runtime, options);
  } catch (const std::exception& error) {
    Engine::Log::Error(std::string("The game stopped: ") + error.what());
    return 1;
  }
}

}  // namespace App
