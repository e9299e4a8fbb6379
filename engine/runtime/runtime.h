#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/listener_subscription.h"
#include "engine/runtime/startup_stage.h"
#include "engine/systems/runtime_system.h"
#include "engine/systems/runtime_system_list.h"

namespace Engine {

/// One run of the engine: it owns the scenes, the asset store, the frame clock and the routines
/// for as long as it lives, and drives the frame. Exactly one exists at a time; tests make one
/// per test and step frames by hand with `Tick`.
///
/// One frame: input → pending `onStart` → each due physics step (`onFixedStep`, then the systems'
/// simulation and callbacks) → `onFrame` → frame routines → animation → `onLateFrame` → render →
/// deferred destruction → scene loads asked for during the frame.
class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// The runtime that exists now; null when none does.
  static Runtime* Current();

  /// Adds a start-up routine to run at its stage (routines of one stage run in the order added).
  void AddStartupHook(StartupStage stage, std::function<void()> hook);
  /// Runs the three start-up stages, then loads the first scene when one is named. A hook that
  /// throws is logged and the start-up goes on; returns false when any hook failed, so that the
  /// caller can refuse to run a game that could not start properly.
  bool RunStartup(const std::string& firstScene = {});

  /// Advances the clock by `seconds` of real time and runs one frame.
  void Tick(float seconds);
  /// Runs `count` frames of `seconds` each.
  void TickFrames(int count, float seconds);

  /// Subsystems join the frame in registration order; the runtime does not own them.
  void AddSystem(RuntimeSystem& system);
  void RemoveSystem(RuntimeSystem& system);

  /// Tells every live component that the system paused or resumed the application. The runtime
  /// follows the platform's pause flag by itself; tests may call this directly.
  void SetApplicationPaused(bool paused);

 private:
  /// Returns false when a hook of the stage failed.
  bool RunStartupStage(StartupStage stage);

  std::vector<std::pair<StartupStage, std::function<void()>>> _startupHooks;
  RuntimeSystemList _systems;
  ListenerSubscription _pauseListener;
};

}  // namespace Engine
