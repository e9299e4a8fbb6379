/*
 * Runs one handler call so that nothing it throws reaches the caller, and logs what was caught.
 */
#include "engine/ui/execute_events.h"

#include <exception>

#include "engine/core/log.h"

namespace Engine {

void ExecuteEvents::Guarded(Component& handler, const std::function<void()>& call) {
  const Ref<Component> alive(&handler);  // the handler may destroy itself
  try {
    call();
  } catch (const std::exception& error) {
    Log::Error(error.what());
  } catch (...) {
    // A null Ref means the component is gone, so the message below may not touch `handler`.
    if (!alive) {
      Log::Error("Unknown exception in a UI event handler that destroyed itself");
      return;
    }
    Log::Error("Unknown exception in the UI event handler " + handler.TypeName() + " on " +
               handler.GetSceneObject().Name());
  }
}

}  // namespace Engine
