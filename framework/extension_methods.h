#pragma once

#include <concepts>

#include "engine/core/object.h"
#include "engine/scene/layer_mask.h"

namespace Engine {
class SceneObject;
}

namespace Orvane {

/// Small operations on scene objects and layers.
class ExtensionMethods {
 public:
  ExtensionMethods() = delete;

  /// Destroys the scene object of `target` (itself, or a component's owner) with the engine's
  /// deferred destruction. Returns null, so callers can clear their pointer with the result. Null targets and
  /// targets already waiting for destruction are ignored; any other kind of object throws InvalidCastError.
  template <class T>
    requires std::derived_from<T, Engine::Object>
  static T* DestroySceneObject(T* target) {
    DestroyOwningSceneObject(target);
    return nullptr;
  }

  /// Whether the object's layer is in the mask; false for a null object.
  static bool Contains(Engine::LayerMask layers, const Engine::SceneObject* object);

  /// Switches the own active flag when that changes whether the object is active in the hierarchy:
  /// true turns on an object that is not active in the hierarchy (even when only its parent is off),
  /// false turns off one that is. Returns whether the flag was switched; null does nothing.
  static bool SetActiveSafe(Engine::SceneObject* target, bool value);

 private:
  static void DestroyOwningSceneObject(Engine::Object* target);
};

}  // namespace Orvane
