#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/core/object.h"

namespace Engine {

/// The untyped part of a reference. While an instantiation is running, copies of references that
/// point into the template are remembered and pointed at the copy once every object is made
/// (see InstantiationContext), so fields, containers of references and bound listeners remap by
/// themselves.
class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Object* object);
  RefBase(const RefBase& other);
  RefBase(RefBase&& other) noexcept;
  RefBase& operator=(const RefBase& other);
  RefBase& operator=(RefBase&& other) noexcept;
  ~RefBase();

  /// The object, or null when empty or destroyed.
  Object* GetObject() const { return _liveness ? _liveness->Target : nullptr; }
  bool IsAlive() const { return GetObject() != nullptr; }
  void Reset();

  /// Points the reference at another object (used by instantiation to remap).
  void Retarget(const Object* object);

 private:
  void TrackIfInstantiating();
  void Untrack();

  std::shared_ptr<Detail::Liveness> _liveness;
};

/// A non-owning handle to an engine object that reads as null once the object is destroyed.
/// The only way one object keeps another across frames.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): null reads naturally
  Ref(const T* object) : RefBase(static_cast<const Object*>(object)) {}   // NOLINT
  Ref(const T& object) : RefBase(static_cast<const Object*>(&object)) {}  // NOLINT

  template <class U>
    requires std::derived_from<U, T>
  Ref(const Ref<U>& other) : RefBase(other) {}  // NOLINT

  /// The object, or null when empty or destroyed.
  T* Get() const { return static_cast<T*>(GetObject()); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return IsAlive(); }

  /// Dynamic cast: null when the object is not a U.
  template <class U>
  U* As() const {
    return dynamic_cast<U*>(GetObject());
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.GetObject() == b.GetObject(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a.IsAlive(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
};

}  // namespace Engine
