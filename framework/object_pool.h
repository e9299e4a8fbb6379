#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/exceptions.h"

namespace Orvane {

template <class T>
class PoolableObjectBase;

/// A stack of sleeping copies of one template, placed under one parent transform. `Pop` hands out
/// an awake copy and grows the pool when it is empty; `Push` puts a copy back to sleep. The pool
/// never shrinks by itself.
///
/// T is a poolable type (`PoolableObjectBase<T>`, framework/poolable_object.h). The pool keeps
/// only references: its copies belong to the parent's hierarchy and die with it. Copies destroyed
/// meanwhile are skipped by `Pop`; once the parent is gone, new copies go to the root of the
/// active scene. Copies know their pool through a link that reads null once the pool is gone, so
/// a pool is neither copied nor moved.
template <class T>
class ObjectPool {
 public:
  /// Makes `preallocate` sleeping copies at once (none for 0 or less). A null parent places
  /// copies at the root of the active scene.
  ObjectPool(const T& templateObject, Engine::Transform* parent, int preallocate)
      : _template(templateObject), _templateName(templateObject.GetSceneObject().Name()), _parent(parent) {
    static_assert(std::is_base_of_v<PoolableObjectBase<T>, T>, "pooled types derive from PoolableObjectBase<T>");
    for (int i = 0; i < preallocate; ++i) Push(Instantiate());
  }
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  /// The most recently returned live copy (or a new one), woken up.
  T& Pop() {
    T& copy = TakeSleeping();
    copy.WakeUp();
    return copy;
  }

  /// Puts a copy to sleep and on top of the stack. Return each copy once: the pool does not check
  /// whether it is already in the stack or came from another pool.
  void Push(T& object) {
    object.Sleep();
    _pool.emplace_back(object);
  }

  /// Destroys the scene objects of the sleeping copies (at the end of the frame); copies that are
  /// awake at the moment are left alone.
  void Clear() {
    // Taken out first: destruction runs hooks at once outside a frame, and they may push.
    const std::vector<Engine::Ref<T>> sleeping = std::exchange(_pool, {});
    for (const Engine::Ref<T>& copy : sleeping) {
      if (copy) Engine::Object::Destroy(&copy->GetSceneObject());
    }
  }

 private:
  T& TakeSleeping() {
    while (!_pool.empty()) {
      T* copy = _pool.back().Get();
      _pool.pop_back();
      if (copy != nullptr && !copy->IsDestroyPending() && !copy->GetSceneObject().IsDestroyPending()) return *copy;
    }
    return Instantiate();
  }

  /// A new copy under the parent with the template's local placement, linked to this pool, not woken.
  T& Instantiate() {
    if (!_template) {
      throw Engine::NullReferenceError(std::string(Exceptions::PoolTemplateDestroyed) + _templateName);
    }
    T& copy = Engine::Instantiate(*_template, _parent.Get(), false);
    copy.SetPool(_link);
    return copy;
  }

  std::vector<Engine::Ref<T>> _pool;
  Engine::Ref<T> _template;
  std::string _templateName;
  Engine::Ref<Engine::Transform> _parent;
  std::shared_ptr<ObjectPool*> _link = std::make_shared<ObjectPool*>(this);
};

}  // namespace Orvane
