#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Orvane {

/// Base of a scene component of which one may be live at a time, reached through `Instance()`.
/// The component registers itself when created or enabled and forgets itself when disabled; a
/// second live instance is refused with an exception. It never searches and never creates.
///
/// Derived components that override a hook call the base version first.
template <class T>
class Singleton : public Engine::Component {
 public:
  /// The registered instance, or null before one registered, after it was disabled or destroyed.
  static T* Instance() { return _instance.Get(); }

 protected:
  Singleton() = default;
  Singleton(const Singleton&) = default;

  void onCreate() override { Initialize(); }
  void onEnable() override { Initialize(); }
  void onDisable() override {
    if (_instance.GetObject() == this) _instance.Reset();
  }

  static inline Engine::Ref<T> _instance;

 private:
  void Initialize() {
    T* self = dynamic_cast<T*>(this);
    if (self == nullptr) {
      throw Engine::InvalidCastError("Unable to cast " + TypeName() + " to " + Engine::ShortTypeName<T>() + ".");
    }
    if (!_instance) {
      _instance = Engine::Ref<T>(self);
      return;
    }
    if (_instance.Get() == self) return;
    throw std::runtime_error("There cannot be more than one " + Engine::ShortTypeName<T>() +
                             " script in scene. The instances " + _instance->GetSceneObject().Name() + " and " +
                             GetSceneObject().Name() + " were found.");
  }
};

}  // namespace Orvane
