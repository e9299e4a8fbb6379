#pragma once

#include "engine/core/destruction_queue.h"
#include "engine/scene/component.h"
#include "engine/scene/component_hooks.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_manager.h"

namespace TestSupport {

/// The component hooks of one runtime frame run the straightforward way: every per-frame walk
/// goes over all registered components and calls the hook of each live, started one, whether its
/// type overrides the hook or not. For scenes without runtime systems whose hooks do not read the
/// clock (the clock stays where it is); `fixedSteps` physics steps are run.
inline void RunFullWalkFrame(int fixedSteps) {
  using namespace Engine;
  const auto startedLive = [](auto hook) {
    ComponentRegistry::ForEach([&hook](Component& component) {
      if (component.IsActiveAndEnabled() && ComponentHooks::IsStarted(component)) hook(component);
    });
  };
  DestructionQueue::SetOpen(true);
  ComponentRegistry::ForEach([](Component& component) {
    if (component.IsActiveAndEnabled() && !ComponentHooks::IsStarted(component)) ComponentHooks::Start(component);
  });
  for (int step = 0; step < fixedSteps; ++step) startedLive([](Component& c) { ComponentHooks::FixedStep(c); });
  startedLive([](Component& c) { ComponentHooks::Frame(c); });
  RoutineScheduler::RunFrame();
  startedLive([](Component& c) { ComponentHooks::LateFrame(c); });
  DestructionQueue::Flush();
  DestructionQueue::SetOpen(false);
  SceneManager::RunPendingLoads();
}

}  // namespace TestSupport
