/*
 * Validation runs in two passes: both overloads first gather references to the components of one
 * or more subtrees into a single list, then call the validate hook on those that still exist.
 */
#include "engine/scene/validate_authored.h"

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component_hooks.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

// Taken before any hook runs, so a validation that changes the hierarchy skips what it removed.
void CollectComponents(SceneObject& root, std::vector<Ref<Component>>& components) {
  for (SceneObject* object : root.Subtree()) {
    for (const auto& component : object->Components()) components.emplace_back(component.get());
  }
}

// Works from the finished list, so a component that a hook adds is not validated in the same call.
void Validate(const std::vector<Ref<Component>>& components) {
  for (const auto& component : components) {
    if (component) ComponentHooks::Validate(*component);
  }
}

}  // namespace

void ValidateAuthored(SceneObject& root) {
  std::vector<Ref<Component>> components;
  CollectComponents(root, components);
  Validate(components);
}

void ValidateAuthored(Scene& scene) {
  std::vector<Ref<Component>> components;
  // Collecting under the last root ends before the first hook runs, so a hook cannot change what
  // is gathered under a later root.
  for (SceneObject* root : scene.RootObjects()) CollectComponents(*root, components);
  Validate(components);
}

}  // namespace Engine
