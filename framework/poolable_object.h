#pragma once

#include <memory>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/type_name.h"
#include "engine/events/bound_event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "framework/exceptions.h"
#include "framework/object_pool.h"

namespace Orvane {

/// Base of a component that can live in an `ObjectPool<T>`; T is the concrete poolable type.
/// Content and game code use the ready-made concrete `PoolableObject` (or types derived from it);
/// the base is a template so that each pool knows the exact type it hands out.
///
/// A copy is asleep while it waits in its pool and awake while it is out. Unless
/// `ManualActivation` is set, waking switches the scene object on and sleeping switches it off.
/// Overrides of `WakeUp` and `Sleep` call the base version first.
template <class T>
class PoolableObjectBase : public Engine::Component {
 public:
  /// Raised when the copy is taken from its pool, after the scene object was switched on.
  Engine::BoundEvent<> OnWakeUp;
  /// Raised when the copy is given back, before the scene object is switched off.
  Engine::BoundEvent<> OnSleep;
  /// When true the pool leaves the scene object's active state alone; the listeners set it.
  bool ManualActivation = false;

  /// True between wake-up and sleep.
  bool IsAwakened() const { return _isAwakened; }
  /// The pool that made this copy; null for a copy made outside any pool or whose pool is gone.
  ObjectPool<T>* Pool() const {
    const std::shared_ptr<ObjectPool<T>*> link = _pool.lock();
    return link ? *link : nullptr;
  }

  virtual void WakeUp() {
    _isAwakened = true;
    if (!ManualActivation) GetSceneObject().SetActive(true);
    OnWakeUp.Invoke();
  }

  virtual void Sleep() {
    _isAwakened = false;
    OnSleep.Invoke();
    if (!ManualActivation) GetSceneObject().SetActive(false);
  }

  /// Gives the copy back to its pool. Only pool-made copies can be returned: any other throws
  /// NullReferenceError.
  virtual void ReturnToPool() {
    ObjectPool<T>* pool = Pool();
    if (pool == nullptr) {
      throw Engine::NullReferenceError(std::string(Exceptions::PoolableWithoutPool) + GetSceneObject().Name());
    }
    pool->Push(Self());
  }

 protected:
  PoolableObjectBase() = default;
  /// A copy keeps the events and settings; it is asleep and belongs to no pool until one links it.
  PoolableObjectBase(const PoolableObjectBase& other)
      : Component(other), OnWakeUp(other.OnWakeUp), OnSleep(other.OnSleep), ManualActivation(other.ManualActivation) {}

 private:
  friend class ObjectPool<T>;

  void SetPool(std::weak_ptr<ObjectPool<T>*> pool) { _pool = std::move(pool); }

  T& Self() {
    T* self = dynamic_cast<T*>(this);
    if (self == nullptr) {
      throw Engine::InvalidCastError("Unable to cast " + TypeName() + " to " + Engine::ShortTypeName<T>() + ".");
    }
    return *self;
  }

  bool _isAwakened = false;
  std::weak_ptr<ObjectPool<T>*> _pool;
};

/// The ready-made poolable component. It adds nothing to the base; effects that live in pools
/// (such as the particle effects) derive from it, and pools of them are `ObjectPool<PoolableObject>`.
class PoolableObject : public PoolableObjectBase<PoolableObject> {
 public:
  PoolableObject() = default;
  PoolableObject(const PoolableObject&) = default;
};

}  // namespace Orvane
