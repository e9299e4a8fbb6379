#pragma once

#include <vector>

namespace Engine {

class Component;

/// The components of live scenes that have had `onCreate`, in creation order: the order in which
/// the frame loop calls their per-frame hooks.
class ComponentRegistry {
 public:
  static void Add(Component& component);
  static void Remove(Component& component);
  /// A copy, so that hooks may add and destroy components while the caller walks it.
  static std::vector<Component*> Snapshot();
  static void Clear();
};

}  // namespace Engine
