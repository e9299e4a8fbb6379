#pragma once

#include <string>
#include <utility>

#include "engine/assets/asset_store.h"
#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/systems/runtime_system.h"
#include "engine/systems/runtime_system_list.h"

namespace Engine {

/// A subsystem that joins the frame lazily: one per runtime, made on first use and registered with
/// that runtime, owned by the asset store so that it ends with its runtime (the next runtime makes
/// a fresh one). Destroying it early unregisters it at once, and the next use makes another.
///
/// `Derived` is the subsystem itself (`class Mixer final : public RuntimeSubsystem<Mixer>`). It
/// takes a `CreationKey` in its public constructor, so that only this base makes it, and declares
/// `static constexpr const char* MissingRuntimeError`, the message of the InvalidOperationError
/// thrown when it is used with no runtime. A subsystem that must live exactly as long as its
/// runtime overrides `DestroyNow` to refuse.
template <class Derived>
class RuntimeSubsystem : public Object, public RuntimeSystem {
 public:
  /// Proof that the subsystem is being made by `ForCurrentRuntime`.
  class CreationKey {
    CreationKey() = default;
    friend class RuntimeSubsystem;
  };

  RuntimeSubsystem(const RuntimeSubsystem&) = delete;
  ~RuntimeSubsystem() override { Unregister(); }

  /// The current runtime's subsystem, made and registered with the runtime on first use. Without a
  /// runtime it throws InvalidOperationError.
  static Derived& ForCurrentRuntime() {
    if (Derived* existing = Existing()) return *existing;
    RuntimeSystemList* systems = RuntimeSystemList::Current();
    if (systems == nullptr) throw InvalidOperationError(Derived::MissingRuntimeError);
    Derived& made = AssetStore::Create<Derived>(CreationKey{});
    RuntimeSubsystem& base = made;
    base._systems = systems;
    systems->Add(base);
    Slot() = &made;
    return made;
  }

  /// The current runtime's subsystem, or null when none was made (or it was destroyed).
  static Derived* Existing() { return Slot().Get(); }

 protected:
  explicit RuntimeSubsystem(std::string name) : Object(std::move(name)) {}

  /// Leaves the frame at once; the asset store frees the memory when the runtime ends.
  void DestroyNow() override {
    Unregister();
    Object::DestroyNow();
  }

 private:
  /// Reads null once the subsystem is destroyed, early or with its runtime.
  static Ref<Derived>& Slot() {
    static Ref<Derived> slot;
    return slot;
  }

  void Unregister() {
    if (_systems == nullptr) return;
    _systems->Remove(*this);
    _systems = nullptr;
  }

  RuntimeSystemList* _systems = nullptr;  // the list of the runtime this subsystem joined; null once it left
};

}  // namespace Engine
