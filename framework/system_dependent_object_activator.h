#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Runtime;
class Scene;
}  // namespace Engine

namespace Orvane {

/// Switches its scene object on or off by the platform the game runs on, once each scene has loaded
/// (after the scene's objects ran `onCreate` and `onEnable`; inactive objects are handled too).
class SystemDependentObjectActivator : public Engine::Component {
 public:
  enum class Action { DoNothing = 0, Activate = 1, Deactivate = 2 };

  Action IfDesktop = Action::DoNothing;
  Action IfAndorid = Action::DoNothing;
  Action IfIOs = Action::DoNothing;

  /// Subscribes to the scene-loaded notification, once per runtime; the subscription ends with the
  /// runtime, so the next runtime subscribes afresh.
  static void OnBeforeSceneLoad();
  /// Adds `OnBeforeSceneLoad` to the runtime's "before the first scene" start-up stage.
  static void RegisterStartupHooks(Engine::Runtime& runtime);

  /// Applies the item's action for the running platform to its scene object.
  static void CheckPlatform(SystemDependentObjectActivator& item);

 private:
  static void ApplyToScene(Engine::Scene& scene);
  /// The action for the running platform; DoNothing on platforms without a field.
  Action ActionForPlatform() const;
};

}  // namespace Orvane
