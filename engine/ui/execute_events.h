#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Delivers a UI event to the handler components of an object (see event_handlers.h). Only
/// components that are enabled on active objects count. Each handler runs behind the exception
/// boundary: what escapes it is logged as an error line, and the others still run.
class ExecuteEvents {
 public:
  ExecuteEvents() = delete;

  /// Calls `call` on every handler of the object, in component order, over a snapshot taken
  /// before the first call. Returns whether the object had a handler.
  template <class Handler, class Call>
  static bool Execute(SceneObject* target, Call call) {
    if (target == nullptr) return false;
    std::vector<Ref<Component>> handlers;
    for (const auto& component : target->Components()) {
      if (IsHandler<Handler>(*component)) handlers.emplace_back(component.get());
    }
    for (const Ref<Component>& handler : handlers) {
      if (Component* component = handler.Get(); component != nullptr && component->IsActiveAndEnabled()) {
        Guarded(*component, [&] { call(*dynamic_cast<Handler*>(component)); });
      }
    }
    return !handlers.empty();
  }

  /// The first object, from `start` up through its parents, that has a handler; or null.
  template <class Handler>
  static SceneObject* GetEventHandler(SceneObject* start) {
    for (SceneObject* object = start; object != nullptr; object = object->Parent()) {
      if (CanHandle<Handler>(*object)) return object;
    }
    return nullptr;
  }

  /// Executes on the first object from `start` up that has a handler; returns that object, or null.
  template <class Handler, class Call>
  static SceneObject* ExecuteHierarchy(SceneObject* start, Call call) {
    SceneObject* target = GetEventHandler<Handler>(start);
    Execute<Handler>(target, call);
    return target;
  }

  template <class Handler>
  static bool CanHandle(const SceneObject& object) {
    for (const auto& component : object.Components()) {
      if (IsHandler<Handler>(*component)) return true;
    }
    return false;
  }

 private:
  template <class Handler>
  static bool IsHandler(const Component& component) {
    return component.IsActiveAndEnabled() && dynamic_cast<const Handler*>(&component) != nullptr;
  }

  static void Guarded(Component& handler, const std::function<void()>& call);
};

}  // namespace Engine
