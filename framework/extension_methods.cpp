/*
 * Helpers that destroy, test or switch scene objects and accept null, for which they do nothing or
 * return false.
 */
#include "framework/extension_methods.h"

#include "engine/core/errors.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Orvane {

void ExtensionMethods::DestroyOwningSceneObject(Engine::Object* target) {
  if (target == nullptr || target->IsDestroyPending()) return;
  if (auto* object = dynamic_cast<Engine::SceneObject*>(target)) {
    Engine::Object::Destroy(object);
  } else if (auto* component = dynamic_cast<Engine::Component*>(target)) {
    // A component takes its whole scene object with it, including the other components there.
    Engine::Object::Destroy(&component->GetSceneObject());
  } else {
    throw Engine::InvalidCastError(
        "DestroySceneObject is only available for SceneObject, Component and classes derived from them.");
  }
}

bool ExtensionMethods::Contains(Engine::LayerMask layers, const Engine::SceneObject* object) {
  // The mask keeps the index within 0 to 31, so layer 33 is tested as layer 1.
  return object != nullptr && layers.Contains(object->Layer() & 31);
}

bool ExtensionMethods::SetActiveSafe(Engine::SceneObject* target, bool value) {
  if (target == nullptr || target->IsDestroyPending()) return false;
  // Under an inactive parent, a request for false ends here and leaves the object's own flag on.
  if (target->ActiveInHierarchy() == value) return false;
  target->SetActive(value);
  return true;
}

}  // namespace Orvane
