#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace Engine {

class Scene;
class Transform;

/// A node of the scene graph: name, tag, layer, active flag, a Transform and components. It owns
/// its children and components; its scene (or, for templates, the asset store) owns it.
class SceneObject final : public Object {
 public:
  ~SceneObject() override;

  /// A new root object of the active scene.
  static SceneObject& Create(std::string name);
  /// A new child, placed at the parent's origin.
  SceneObject& CreateChild(std::string name);

  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  /// Layer 0–31; other values throw ArgumentOutOfRangeError.
  int Layer() const { return _layer; }
  void SetLayer(int layer);

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const;
  /// Switches the own active flag; components below follow with their enable and disable hooks.
  void SetActive(bool active);

  Transform& GetTransform() const { return *_transform; }
  /// The owning scene; for templates, the asset store's template scene.
  Scene* GetScene() const { return _scene; }
  bool IsTemplate() const;

  SceneObject* Parent() const { return _parent; }
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
  /// Depth-first: this object, then each child's subtree in order.
  std::vector<SceneObject*> Subtree();

  /// Adds a component. In a live scene on an active object it gets `onCreate` and `onEnable` at
  /// once; while authoring (outside a live scene) it gets `onReset`.
  template <class T>
  T& AddComponent();

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

 protected:
  void DestroyNow() override;

 private:
  friend class Scene;
  friend class Transform;
  friend class Instantiation;
  friend class Component;

  explicit SceneObject(std::string name);

  template <class T>
  static std::unique_ptr<Component> CloneAs(const Component& source);

  void AttachComponent(std::unique_ptr<Component> component);
  std::unique_ptr<Component> DetachComponent(Component& component);
  std::unique_ptr<SceneObject> DetachFromOwner();
  /// Every change of the parent goes through here, so the transform's world values follow it.
  void LinkParent(SceneObject* parent);
  void AttachAsChild(std::unique_ptr<SceneObject> child);
  void SetSceneRecursive(Scene* scene);
  void CollectSubtree(std::vector<SceneObject*>& objects);
  /// Brings every component below in line with the hierarchy (hooks as needed).
  void RefreshSubtree();

  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  Scene* _scene = nullptr;
  SceneObject* _parent = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  /// The first component, kept for the hot accessor: made with the object, it lasts as long.
  Transform* _transform = nullptr;
  std::vector<std::unique_ptr<SceneObject>> _children;
};

template <class T>
std::unique_ptr<Component> SceneObject::CloneAs(const Component& source) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return std::unique_ptr<Component>(new T(static_cast<const T&>(source)));
  } else {
    throw InvalidOperationError(source.TypeName() + " cannot be instantiated: it cannot be copied.");
  }
}

template <class T>
T& SceneObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
  auto component = std::make_unique<T>();
  component->_clone = &CloneAs<T>;
  component->_frameHooks = Component::FrameHooksOf<T>();
  T& added = *component;
  AttachComponent(std::move(component));
  return added;
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& component : _components) {
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : _components) {
    if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
  }
  return found;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
  for (const SceneObject* object = this; object != nullptr; object = object->_parent) {
    if (!includeInactive && !object->ActiveInHierarchy()) continue;
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return nullptr;
  if (T* found = GetComponent<T>()) return found;
  for (const auto& child : _children) {
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !ActiveInHierarchy()) return found;
  for (T* typed : GetComponents<T>()) found.push_back(typed);
  for (const auto& child : _children) {
    for (T* typed : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(typed);
  }
  return found;
}

// Component's lookups forward to its scene object.
template <class T>
T* Component::GetComponent() const {
  return _owner->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return _owner->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return _owner->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace Engine
