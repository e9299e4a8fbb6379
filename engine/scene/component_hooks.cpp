/*
 * Drives a component's life cycle from three flags: _created, _live and _started. Refresh compares
 * them with the state of the owner and its scene and runs the hooks that are due. On destruction
 * RunDisableForDestruction comes before RunDestroy. Each hook goes through Call, so an exception
 * it throws ends in the log.
 */
#include "engine/scene/component_hooks.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void ComponentHooks::LogEscapedException(const Component& component) {
  try {
    // Rethrows the exception in flight to learn its type; with none being handled this would end
    // the program.
    throw;
  } catch (const std::exception& error) {
    Log::Error(error.what());
  } catch (...) {
    Log::Error("Unknown exception in " + component.TypeName() + " on " + component.GetSceneObject().Name());
  }
}

bool ComponentHooks::InLiveScene(const Component& component) {
  const Scene* scene = component.GetSceneObject().GetScene();
  return scene != nullptr && scene->IsLive();
}

void ComponentHooks::Refresh(Component& component) {
  SceneObject& owner = component.GetSceneObject();
  const bool objectActive = InLiveScene(component) && owner.ActiveInHierarchy();
  if (objectActive && !component._created) {
    // Set before the hook runs, so that a Refresh triggered from inside onCreate does not run it
    // again.
    component._created = true;
    ComponentRegistry::Add(component);
    Call(component, [](Component& c) { c.onCreate(); });
  }
  if (!owner.ActiveInHierarchy() || !InLiveScene(component)) RoutineScheduler::StopAll(component);
  // Worked out afresh because onCreate may have changed things: if it calls SetEnabled(false),
  // this is false and onEnable does not run.
  const bool shouldBeLive = InLiveScene(component) && owner.ActiveInHierarchy() && component._enabled;
  if (shouldBeLive && !component._live) {
    component._live = true;
    Call(component, [](Component& c) { c.onEnable(); });
  } else if (!shouldBeLive && component._live) {
    component._live = false;
    Call(component, [](Component& c) { c.onDisable(); });
  }
}

void ComponentHooks::RunDisableForDestruction(Component& component) {
  RoutineScheduler::StopAll(component);
  if (component._live) {
    component._live = false;
    Call(component, [](Component& c) { c.onDisable(); });
  }
}

void ComponentHooks::RunDestroy(Component& component) {
  if (component._created) {
    Call(component, [](Component& c) { c.onDestroy(); });
  }
  // Stops routines that onDisable or onDestroy may have started after the first StopAll.
  RoutineScheduler::StopAll(component);
  // The registry holds plain pointers, so the entry must go before the component is freed.
  ComponentRegistry::Remove(component);
}

void ComponentHooks::Start(Component& component) {
  if (component._started) return;
  component._started = true;
  Call(component, [](Component& c) { c.onStart(); });
}

void ComponentHooks::Reset(Component& component) {
  Call(component, [](Component& c) { c.onReset(); });
}

void ComponentHooks::Validate(Component& component) {
  Call(component, [](Component& c) { c.onValidate(); });
}

void ComponentHooks::ApplicationPause(Component& component, bool paused) {
  Call(component, [paused](Component& c) { c.onApplicationPause(paused); });
}

}  // namespace Engine
