#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_manager.h"
#include "framework/scene_reference.h"

namespace Orvane {

/// Loads a scene picked by content, for event bindings (buttons, timers).
class LoadScene : public Engine::Component {
 public:
  SceneReference SceneToLoad;
  Engine::SceneLoadMode LoadingMode = Engine::SceneLoadMode::Single;

  /// Loads `SceneToLoad` with `LoadingMode`; does nothing when no scene is assigned. A single load
  /// outside a frame replaces this component's own scene at once, destroying the component.
  void Load();
};

}  // namespace Orvane
