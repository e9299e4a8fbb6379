#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/events/callback_list.h"

namespace Engine {

class Scene;

enum class SceneLoadMode {
  Single,    ///< replaces every open scene
  Additive,  ///< adds to the open scenes
};

/// Scenes by name. A registered builder fills a new scene; loading builds it, activates it in
/// creation order and then raises the scene-loaded notification. A load asked for during a frame
/// happens at the end of that frame; outside a frame at once.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  using LoadedCallbacks = CallbackList<Scene&, SceneLoadMode>;

  static void Register(std::string name, Builder builder);
  static bool IsRegistered(const std::string& name);
  static std::vector<std::string> RegisteredNames();

  /// Throws InvalidOperationError for a name that was never registered.
  static void Load(const std::string& name, SceneLoadMode mode = SceneLoadMode::Single);
  /// Closes one open scene, destroying its objects.
  static void Unload(Scene& scene);

  /// The scene new objects go to: the most recently loaded open scene.
  static Scene* ActiveScene();
  static std::vector<Scene*> LoadedScenes();
  static Scene* FindLoaded(const std::string& name);

  static LoadedCallbacks& SceneLoaded();

  /// Runs the loads that waited for the end of the frame.
  static void RunPendingLoads();

  /// Starts and ends the scene manager's state with the runtime.
  static void Initialize();
  static void Shutdown();
};

}  // namespace Engine
