#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/events/listener_handle.h"
#include "engine/events/listener_subscription.h"
#include "engine/events/listener_table.h"

namespace Engine {

/// An event whose listeners are either bound by content (a target object and what to call on it;
/// copied with the event and remapped by instantiation) or added at run time in code (not copied):
/// `AddListener` for one that stays as long as the event (or its owner), `Subscribe` for one that
/// stays as long as the returned subscription.
/// `Invoke` calls the bound listeners, then the run-time ones, each in the order added, over a
/// snapshot taken when the call begins; a listener whose object is gone is skipped. Exceptions
/// from listeners reach the caller of `Invoke`.
template <class... Args>
class BoundEvent {
 public:
  BoundEvent() = default;
  /// A copy has the same bound listeners and no run-time ones.
  BoundEvent(const BoundEvent& other) : _bound(other._bound) {}
  BoundEvent& operator=(const BoundEvent& other) {
    _bound = other._bound;
    _runtime.reset();
    return *this;
  }
  BoundEvent(BoundEvent&&) noexcept = default;
  BoundEvent& operator=(BoundEvent&&) noexcept = default;

  /// Binds a call on `target`; `call` is invoked as call(target, args...).
  template <class T, class F>
    requires(!std::is_member_function_pointer_v<F> && std::invocable<F, T&, Args...>)
  void Bind(T& target, F call) {
    _bound.push_back(BoundListener{Ref<Object>(static_cast<const Object*>(&target)),
                                   [call](Object& object, Args... args) { call(static_cast<T&>(object), args...); }});
  }

  /// Binds a member function taking the event's arguments.
  template <class T, class R>
  void Bind(T& target, R (T::*method)(Args...)) {
    Bind(target, [method](T& object, Args... args) { (object.*method)(args...); });
  }

  std::size_t BoundCount() const { return _bound.size(); }
  void ClearBound() { _bound.clear(); }

  ListenerHandle AddListener(std::function<void(Args...)> listener) {
    return AddListener(nullptr, std::move(listener));
  }
  /// A run-time listener that is skipped (and dropped) once `owner` is destroyed.
  ListenerHandle AddListener(const Object* owner, std::function<void(Args...)> listener) {
    if (!_runtime) _runtime = std::make_shared<RuntimeTable>();
    ListenerHandle handle{Detail::NextListenerId()};
    std::optional<Ref<Object>> ownerRef;
    if (owner != nullptr) ownerRef = Ref<Object>(owner);
    _runtime->Entries.push_back(RuntimeListener{handle, std::move(ownerRef), std::move(listener)});
    return handle;
  }
  ListenerSubscription Subscribe(std::function<void(Args...)> listener) {
    return Subscribe(nullptr, std::move(listener));
  }
  /// A run-time listener kept by the returned subscription, and skipped once `owner` is destroyed.
  ListenerSubscription Subscribe(const Object* owner, std::function<void(Args...)> listener) {
    const ListenerHandle handle = AddListener(owner, std::move(listener));
    return ListenerSubscription(_runtime, handle);
  }
  bool RemoveListener(ListenerHandle handle) { return _runtime && _runtime->Remove(handle); }
  /// Removes the run-time listeners; bound ones stay, as content set them.
  void RemoveAllListeners() {
    if (_runtime) _runtime->Entries.clear();
  }
  std::size_t ListenerCount() const { return _runtime ? _runtime->Entries.size() : 0; }

  void Invoke(Args... args) const {
    const std::vector<BoundListener> bound = _bound;
    const std::vector<RuntimeListener> runtime = _runtime ? _runtime->Entries : std::vector<RuntimeListener>{};
    for (const BoundListener& listener : bound) {
      if (Object* target = listener.Target.GetObject()) listener.Call(*target, args...);
    }
    for (const RuntimeListener& listener : runtime) {
      if (listener.Owner && !listener.Owner->IsAlive()) continue;
      listener.Call(args...);
    }
  }

 private:
  struct BoundListener {
    Ref<Object> Target;
    std::function<void(Object&, Args...)> Call;
  };
  struct RuntimeListener {
    ListenerHandle Handle;
    std::optional<Ref<Object>> Owner;
    std::function<void(Args...)> Call;
  };
  using RuntimeTable = Detail::ListenerTable<RuntimeListener>;

  std::vector<BoundListener> _bound;
  /// Made by the first run-time listener; shared weakly with the subscriptions.
  std::shared_ptr<RuntimeTable> _runtime;
};

/// A parameterless event with bound listeners only, as content sets them.
class SimpleEvent {
 public:
  template <class T, class F>
    requires(!std::is_member_function_pointer_v<F> && std::invocable<F, T&>)
  void Bind(T& target, F call) {
    _event.Bind(target, std::move(call));
  }
  template <class T, class R>
  void Bind(T& target, R (T::*method)()) {
    _event.Bind(target, method);
  }
  std::size_t BoundCount() const { return _event.BoundCount(); }
  void Invoke() const { _event.Invoke(); }

 private:
  BoundEvent<> _event;
};

}  // namespace Engine
