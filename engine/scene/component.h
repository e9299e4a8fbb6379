#pragma once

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

  SceneObject* _owner = nullptr;
  CloneFunction _clone = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _live = false;
  bool _started = false;
};

}  // namespace Engine

// The lookups above are defined with the scene object, which needs the complete Component; every
// file that sees Component sees their definitions too.
#include "engine/scene/scene_object.h"  // IWYU pragma: export
