#include "app/game_app.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <random>

#include "app/game_start.h"
#include "app/input_recording.h"
#include "app/input_recording_session.h"
#include "app/windowed_game.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/runtime/runtime.h"

namespace App {
namespace {

constexpr float HeadlessFrameSeconds = 1.0f / 60.0f;

int RunHeadless(const CommandLine& options, std::optional<InputRecording> replay) {
  Engine::Runtime runtime;
  if (replay) Engine::Platform::ReportScreenSize(replay->Header.Screen);
  if (!StartGame(runtime, options)) return 1;
  std::string error;
  const std::unique_ptr<InputRecordingSession> input = InputRecordingSession::Start(options, std::move(replay), &error);
  if (!input) {
    Engine::Log::Error(error);
    return 1;
  }
  // The tour ends the run itself; other runs stop after ten seconds unless told otherwise.
  const std::optional<int> frames = options.Tour ? options.Frames : options.Frames.value_or(600);
  int frame = 0;
  while (!frames || frame < *frames) {
    input->BeforeFrame();
    runtime.Tick(HeadlessFrameSeconds);
    input->AfterFrame();
    ++frame;
    if (input->Over() || Engine::Platform::QuitRequested()) break;
  }
  Engine::Log::Info("Ran " + std::to_string(frame) + " frames headless.");
  if (const AutoplayPilot* pilot = input->Pilot()) {
    Engine::Log::Info("The pilot won " + std::to_string(pilot->LevelsWon()) + " and lost " +
                      std::to_string(pilot->LevelsLost()) + " levels.");
  }
  return input->Finish() ? 0 : 1;
}

/// Why the options cannot make a run, or nothing when they can.
std::optional<std::string> RunProblem(const CommandLine& options) {
  if (!options.Screenshot) return std::nullopt;
  if (options.Headless) return "--screenshot needs a window and cannot be used with --headless";
  if (!options.Frames) return "--screenshot needs --frames N (or --replay FILE) to say which frame to capture";
  if (*options.Frames == 0) return "--screenshot needs at least one frame (--frames 1 or more)";
  return std::nullopt;
}

/// The recording to replay, read and checked whole; nothing, after logging why, when it cannot be
/// replayed. A recording of another version of the game plays, with a warning.
std::optional<InputRecording> LoadReplay(const std::filesystem::path& file) {
  InputRecordingRead read = ReadInputRecording(file);
  if (!read.Recording) {
    Engine::Log::Error("The input recording cannot be replayed: " + read.Error);
    return std::nullopt;
  }
  const std::string_view version = Engine::Platform::ApplicationVersion();
  if (read.Recording->Header.GameVersion != version) {
    Engine::Log::Warning(file.string() + " was recorded by version " + read.Recording->Header.GameVersion +
                         " of the game, not " + std::string(version) + ": the replay may not repeat the run.");
  }
  return std::move(read.Recording);
}

/// The options of a run that replays `replay`: its seed, its screen and at most its frames.
CommandLine ReplayOptions(CommandLine options, const InputRecording& replay) {
  options.Seed = replay.Header.Seed;
  options.Resolution = replay.Header.Screen;
  options.Frames = std::min(options.Frames.value_or(replay.FrameCount), replay.FrameCount);
  return options;
}

/// A recording needs its seed known; without one asked for, one is picked.
CommandLine RecordOptions(CommandLine options) {
  if (options.Seed) return options;
  options.Seed = std::random_device{}();
  Engine::Log::Info("Recording with the seed " + std::to_string(*options.Seed) + ".");
  return options;
}

int Run(const CommandLine& options) {
  std::optional<InputRecording> replay;
  if (options.Replay && !(replay = LoadReplay(*options.Replay))) return 1;
  const CommandLine run = replay ? ReplayOptions(options, *replay) : options.Record ? RecordOptions(options) : options;
  if (const std::optional<std::string> problem = RunProblem(run)) {
    Engine::Log::Error(*problem);
    return 1;
  }
  if (run.DataDir) Engine::Platform::SetDataFolderOverride(*run.DataDir);
  return run.Headless ? RunHeadless(run, std::move(replay)) : RunWindowed(run, std::move(replay));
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
    return Run(options);
  } catch (const std::exception& error) {
    Engine::Log::Error(std::string("The game stopped: ") + error.what());
    return 1;
  }
}

}  // namespace App
