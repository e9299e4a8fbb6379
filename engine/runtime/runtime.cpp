/*
 * Sets up the engine's shared services, runs the start-up hooks and drives each frame through a
 * fixed order of phases. Components are reached through the registry and subsystems through
 * `_systems`, and the two alternate within a frame. The constructor and destructor bracket all of
 * this: the services are global state, so one Runtime must be gone before the next is made.
 */
#include "engine/runtime/runtime.h"

#include <exception>

#include "engine/assets/asset_store.h"
#include "engine/core/destruction_queue.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/render/render_settings.h"
#include "engine/scene/component.h"
#include "engine/scene/component_hooks.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

Runtime* CurrentRuntime = nullptr;

/// Calls `hook` on every component that is live, started and overrides the frame hook `walked`;
/// components made during the walk wait for their `onStart` in the next frame.
template <class Hook>
void ForEachStartedLive(FrameHook walked, Hook hook) {
  ComponentRegistry::ForEachWith(walked, [&hook](Component& component) {
    // Tested just before each call, so a component that an earlier hook disabled in the same walk
    // is skipped.
    if (component.IsActiveAndEnabled() && ComponentHooks::IsStarted(component)) hook(component);
  });
}

}  // namespace

Runtime::Runtime() {
  // Throwing before anything is assigned leaves the existing runtime untouched, as the destructor
  // does not run for a failed constructor.
  if (CurrentRuntime != nullptr) throw InvalidOperationError("A Runtime already exists: only one may run at a time.");
  CurrentRuntime = this;
  RuntimeSystemList::SetCurrent(&_systems);
  Time::Reset();
  RenderSettings::Reset();
  AssetStore::Initialize();
  SceneManager::Initialize();
  // Subscribed last, so that a pause notice finds the services already initialised.
  _pauseListener = Platform::SubscribePause([this](bool paused) { SetApplicationPaused(paused); });
}

Runtime::~Runtime() {
  // The listener captures `this`, so it goes before the teardown starts.
  _pauseListener.Reset();
  SceneManager::Shutdown();
  RoutineScheduler::Clear();
  AssetStore::Shutdown();
  ComponentRegistry::Clear();
  DestructionQueue::SetOpen(false);
  Time::Reset();
  RenderSettings::Reset();
  RuntimeSystemList::SetCurrent(nullptr);
  CurrentRuntime = nullptr;
}

Runtime* Runtime::Current() { return CurrentRuntime; }

void Runtime::AddStartupHook(StartupStage stage, std::function<void()> hook) {
  _startupHooks.emplace_back(stage, std::move(hook));
}

bool Runtime::RunStartup(const std::string& firstScene) {
  bool clean = RunStartupStage(StartupStage::AfterCodeLoaded);
  // The call stands left of `&&` so that the stage runs even when an earlier one failed.
  clean = RunStartupStage(StartupStage::BeforeSplash) && clean;
  clean = RunStartupStage(StartupStage::BeforeFirstScene) && clean;
  if (!firstScene.empty()) SceneManager::Load(firstScene, SceneLoadMode::Single);
  return clean;
}

bool Runtime::RunStartupStage(StartupStage stage) {
  bool clean = true;
  for (const auto& [hookStage, hook] : _startupHooks) {
    if (hookStage != stage) continue;
    try {
      hook();
    } catch (const std::exception& error) {
      Log::Error(error.what());
      clean = false;
    }
  }
  return clean;
}

void Runtime::Tick(float seconds) {
  DestructionQueue::SetOpen(true);
  Time::BeginFrame(seconds);

  // The list is asked for afresh in each phase, so a system added during one phase can join from
  // the next.
  for (RuntimeSystem* system : _systems.Snapshot()) system->BeginFrame();

  // Starting comes before the other component hooks, which pass over components that have not
  // started.
  ComponentRegistry::ForEach([](Component& component) {
    if (component.IsActiveAndEnabled() && !ComponentHooks::IsStarted(component)) ComponentHooks::Start(component);
  });

  // Runs as many fixed steps as the clock reports due, possibly none; within a step, components
  // act before the systems simulate.
  while (Time::BeginFixedStep()) {
    ForEachStartedLive(FrameHook::FixedStep, [](Component& c) { ComponentHooks::FixedStep(c); });
    for (RuntimeSystem* system : _systems.Snapshot()) system->SimulateStep(Time::FixedStep());
    Time::EndFixedStep();
  }

  ForEachStartedLive(FrameHook::Frame, [](Component& c) { ComponentHooks::Frame(c); });
  RoutineScheduler::RunFrame();
  for (RuntimeSystem* system : _systems.Snapshot()) system->Animate();
  ForEachStartedLive(FrameHook::LateFrame, [](Component& c) { ComponentHooks::LateFrame(c); });
  for (RuntimeSystem* system : _systems.Snapshot()) system->Render();

  DestructionQueue::Flush();
  DestructionQueue::SetOpen(false);
  // Loading waits until the walks, rendering and destruction are over, so a scene is not replaced
  // while its components are being visited.
  SceneManager::RunPendingLoads();
}

void Runtime::TickFrames(int count, float seconds) {
  for (int i = 0; i < count; ++i) Tick(seconds);
}

void Runtime::AddSystem(RuntimeSystem& system) { _systems.Add(system); }

void Runtime::RemoveSystem(RuntimeSystem& system) { _systems.Remove(system); }

void Runtime::SetApplicationPaused(bool paused) {
  ComponentRegistry::ForEach([paused](Component& component) {
    if (component.IsActiveAndEnabled()) ComponentHooks::ApplicationPause(component, paused);
  });
}

}  // namespace Engine
