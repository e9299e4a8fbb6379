#include "app/game_app.h"

#include <cstdio>
#include <exception>
#include <optional>

#include "app/autoplay_pilot.h"
#include "app/game_start.h"
#include "app/windowed_game.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/platform.h"

namespace App {
namespace {

constexpr float HeadlessFrameSeconds = 1.0f / 60.0f;

int RunHeadless(const CommandLine& options) {
  Engine::Runtime runtime;
  if (!StartGame(runtime, options)) return 1;
  std::optional<AutoplayPilot> pilot;
  if (options.Autoplay) pilot.emplace();
  const int frames = options.Frames.value_or(600);
  for (int frame = 0; frame < frames; ++frame) {
    if (pilot) pilot->BeforeFrame();
    runtime.Tick(HeadlessFrameSeconds);
  }
  Engine::Log::Info("Ran " + std::to_string(frames) + " frames headless.");
  if (pilot) {
    Engine::Log::Info("The pilot won " + std::to_string(pilot->LevelsWon()) + " and lost " +
                      std::to_string(pilot->LevelsLost()) + " levels.");
  }
  return 0;
}

/// Why the options cannot make a run, or nothing when they can.
std::optional<std::string> RunProblem(const CommandLine& options) {
  if (!options.Screenshot) return std::nullopt;
  if (options.Headless) return "--screenshot needs a window and cannot be used with --headless";
  if (!options.Frames) return "--screenshot needs --frames N to say which frame to capture";
  if (*options.Frames == 0) return "--screenshot needs at least one frame (--frames 1 or more)";
  return std::nullopt;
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
  if (const std::optional<std::string> problem = RunProblem(options)) {
    Engine::Log::Error(*problem);
    return 1;
  }
  try {
    if (options.DataDir) Engine::Platform::SetDataFolderOverride(*options.DataDir);
    return options.Headless ? RunHeadless(options) : RunWindowed(options);
  } catch (const std::exception& error) {
    Engine::Log::Error(std::string("The game stopped: ") + error.what());
    return 1;
  }
}

}  // namespace App
