#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/time/routine_handle.h"

namespace Engine {

class SceneObject;
class Transform;
class FrameRoutine;

/// The hooks the frame loop calls on every live component each frame or physics step.
enum class FrameHook : std::uint8_t { FixedStep, Frame, LateFrame };
inline constexpr int FrameHookCount = 3;
constexpr std::uint8_t FrameHookBit(FrameHook hook) {
  return static_cast<std::uint8_t>(1u << static_cast<unsigned>(hook));
}
inline constexpr std::uint8_t AllFrameHooks = (1u << FrameHookCount) - 1;

/// Behaviour attached to a scene object. The engine calls the hooks in this order:
/// `onCreate` once, the first time the object is active in the hierarchy (also when the component
/// itself is disabled); `onEnable` each time component and object become enabled and active;
/// `onStart` once, before the first `onFrame`; `onFixedStep`, `onFrame`, `onLateFrame` while
/// enabled and active; `onDisable`; `onDestroy`. `onReset` runs when the component is added while
/// authoring content (outside a live scene); `onValidate` runs once content has finished
/// configuring the component (`ValidateAuthored`), as an editor runs it after each change.
///
/// Components are copied by instantiation with their copy constructor, so their fields should be
/// values, Refs and events (all of which copy and remap correctly).
class Component : public Object {
 public:
  SceneObject& GetSceneObject() const { return *_owner; }
  Transform& GetTransform() const;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object active in the hierarchy of a live scene, and not destroyed.
  bool IsActiveAndEnabled() const { return _live; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  /// Runs the routine's first step at once; later steps run each frame after `onFrame`. Refused
  /// with an error line when the object is inactive. Routines end when the object is deactivated
  /// or destroyed, not when the component alone is disabled.
  RoutineHandle StartRoutine(FrameRoutine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  /// The class name without namespace, as content and logs show it.
  std::string TypeName() const;

 protected:
  Component() = default;
  Component(const Component& other);

  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onFixedStep() {}
  virtual void onFrame() {}
  virtual void onLateFrame() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onReset() {}
  virtual void onValidate() {}
  /// The system paused (true) or resumed (false) the application.
  virtual void onApplicationPause(bool /*paused*/) {}

  void DestroyNow() override;

 private:
  friend class SceneObject;
  friend class ComponentHooks;
  friend class Instantiation;

  using CloneFunction = std::unique_ptr<Component> (*)(const Component&);

  /// The frame hooks that `T` overrides, as `FrameHookBit`s.
  template <class T>
  static constexpr std::uint8_t FrameHooksOf();

  SceneObject* _owner = nullptr;
  CloneFunction _clone = nullptr;
  /// The frame hooks this component's type overrides: the frame walks only those that do. A
  /// component made other than by type counts as overriding them all.
  std::uint8_t _frameHooks = AllFrameHooks;
  bool _enabled = true;
  bool _created = false;
  bool _live = false;
  bool _started = false;
};

// A hook is known to be left empty only when `&T::hook` names Component's own; an override the
// check cannot reach (one that is protected or private in T or a base of it) counts as overridden.
template <class T>
constexpr std::uint8_t Component::FrameHooksOf() {
  using EmptyHook = void (Component::*)();
  std::uint8_t hooks = AllFrameHooks;
  if constexpr (requires { requires std::is_same_v<decltype(&T::onFixedStep), EmptyHook>; }) {
    hooks &= ~FrameHookBit(FrameHook::FixedStep);
  }
  if constexpr (requires { requires std::is_same_v<decltype(&T::onFrame), EmptyHook>; }) {
    hooks &= ~FrameHookBit(FrameHook::Frame);
  }
  if constexpr (requires { requires std::is_same_v<decltype(&T::onLateFrame), EmptyHook>; }) {
    hooks &= ~FrameHookBit(FrameHook::LateFrame);
  }
  return hooks;
}

}  // namespace Engine

// The lookups above are defined with the scene object, which needs the complete Component; every
// file that sees Component sees their definitions too.
#include "engine/scene/scene_object.h"  // IWYU pragma: export
