#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/object_pool.h"

namespace Orvane {

/// One pool per template, made on first request. Each pool gets a holder scene object named
/// "pool<Type>: Template" under the given parent; its copies hang under the holder and die with it.
/// The collection owns the pools (not the copies).
template <class T>
class ObjectPoolCollection {
 public:
  /// The pool of this template. Only the first request for a template makes the pool, with its
  /// holder under `poolParent` and `preallocate` sleeping copies; later requests ignore both.
  ObjectPool<T>& GetPool(const T& templateObject, Engine::Transform& poolParent, int preallocate) {
    const std::uint64_t key = templateObject.CreationNumber();
    if (auto found = _pools.find(key); found != _pools.end()) return *found->second;
    auto pool = std::make_unique<ObjectPool<T>>(templateObject, &MakeHolder(templateObject, poolParent), preallocate);
    return *_pools.try_emplace(key, std::move(pool)).first->second;
  }

 private:
  static Engine::Transform& MakeHolder(const T& templateObject, Engine::Transform& poolParent) {
    Engine::SceneObject& holder = Engine::SceneObject::Create("pool<" + Engine::ShortTypeName<T>() +
                                                              ">: " + templateObject.GetSceneObject().Name());
    holder.GetTransform().SetParent(&poolParent, true);
    return holder.GetTransform();
  }

  /// Keyed by the template's creation number: unique for the run, so a template made later at a
  /// freed address never finds another template's pool.
  std::map<std::uint64_t, std::unique_ptr<ObjectPool<T>>> _pools;
};

}  // namespace Orvane
