#pragma once

#include <string>

#include "engine/scene/scene_manager.h"

namespace Orvane {

/// A scene picked by content, by its registered name; an empty name means no scene is assigned.
struct SceneReference {
  std::string Name;

  bool IsAssigned() const { return !Name.empty(); }
  /// Loads the scene (at the end of the frame when asked during one). Throws InvalidOperationError
  /// when no scene of that name is registered.
  void Load(Engine::SceneLoadMode mode) const;

  friend bool operator==(const SceneReference&, const SceneReference&) = default;
};

}  // namespace Orvane
