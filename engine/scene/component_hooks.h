#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The engine side of the component hooks: brings a component's state in line with its object
/// and scene, and calls each hook behind the exception boundary (an escaping exception is logged
/// as an error line and the frame goes on).
class ComponentHooks {
 public:
  /// Runs `onCreate`, `onEnable` or `onDisable` as the component's current situation requires.
  static void Refresh(Component& component);
  /// Runs `onDisable` (if live) and `onDestroy` (if created) before the component is freed.
  static void RunDisableForDestruction(Component& component);
  static void RunDestroy(Component& component);

  static void Start(Component& component);
  static void FixedStep(Component& component);
  static void Frame(Component& component);
  static void LateFrame(Component& component);
  static void Reset(Component& component);
  static void Validate(Component& component);
  static void ApplicationPause(Component& component, bool paused);

  static bool IsCreated(const Component& component) { return component._created; }
  static bool IsStarted(const Component& component) { return component._started; }

  /// Whether hooks may run at all for the component's scene (live scenes only; templates never).
  static bool InLiveScene(const Component& component);

 private:
  template <class Hook>
  static void Call(Component& component, Hook hook);
};

}  // namespace Engine
