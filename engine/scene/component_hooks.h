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
  // The per-frame hooks run for every live component each frame: inline, so the frame's walk pays
  // one virtual call per component and no other.
  static void FixedStep(Component& component) {
    Call(component, [](Component& c) { c.onFixedStep(); });
  }
  static void Frame(Component& component) {
    Call(component, [](Component& c) { c.onFrame(); });
  }
  static void LateFrame(Component& component) {
    Call(component, [](Component& c) { c.onLateFrame(); });
  }
  static void Reset(Component& component);
  static void Validate(Component& component);
  static void ApplicationPause(Component& component, bool paused);

  static bool IsCreated(const Component& component) { return component._created; }
  static bool IsStarted(const Component& component) { return component._started; }
  /// Whether the component's type overrides the frame hook (or could not be checked).
  static bool Overrides(const Component& component, FrameHook hook) {
    return (component._frameHooks & FrameHookBit(hook)) != 0;
  }

  /// Whether hooks may run at all for the component's scene (live scenes only; templates never).
  static bool InLiveScene(const Component& component);

 private:
  template <class Hook>
  static void Call(Component& component, Hook hook) {
    try {
      hook(component);
    } catch (...) {
      LogEscapedException(component);
    }
  }
  /// Logs the exception being handled as an error line; only inside a catch block.
  static void LogEscapedException(const Component& component);
};

}  // namespace Engine
