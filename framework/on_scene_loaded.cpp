/*
 * Forwards the create, start and frame hooks to events, disabling itself after the frame event.
 */
#include "framework/on_scene_loaded.h"

namespace Orvane {

void OnSceneLoaded::onCreate() { PreCreate.Invoke(); }

void OnSceneLoaded::onStart() { PreStart.Invoke(); }

void OnSceneLoaded::onFrame() {
  PreFirstUpdate.Invoke();
  SetEnabled(false);
}

}  // namespace Orvane
