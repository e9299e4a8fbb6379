/*
 * Builds and takes apart the object tree and keeps owner, parent, scene and component hooks in
 * step. Ownership moves as unique pointers: DetachFromOwner takes an object out of its parent or
 * scene, and AttachAsChild hands it to a new parent. Both link through LinkParent, which also
 * updates the transform. Hooks are a separate step, run by RefreshSubtree once the tree has its
 * new shape, and only in a live scene.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/ref.h"
#include "engine/scene/component_hooks.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"

namespace Engine {

SceneObject::SceneObject(std::string name) : Object(std::move(name)) {
  // Made here and not through AddComponent, so the transform is always component 0 and gets no
  // reset hook.
  auto transform = std::make_unique<Transform>();
  transform->_owner = this;
  transform->_frameHooks = Component::FrameHooksOf<Transform>();
  _transform = transform.get();
  _components.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
  // Children first, then components, so that nothing outlives the object it hangs on.
  _children.clear();
  while (!_components.empty()) _components.pop_back();
}

SceneObject& SceneObject::Create(std::string name) {
  Scene* scene = SceneManager::ActiveScene();
  if (scene == nullptr) throw InvalidOperationError("No scene is loaded: load a scene before creating objects in it.");
  return scene->CreateObject(std::move(name));
}

SceneObject& SceneObject::CreateChild(std::string name) {
  auto child = std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
  SceneObject& created = *child;
  AttachAsChild(std::move(child));
  created.RefreshSubtree();
  return created;
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw ArgumentOutOfRangeError("A layer is a number from 0 to 31.");
  _layer = layer;
}

bool SceneObject::ActiveInHierarchy() const {
  // One inactive ancestor is enough: an object that is active itself under an inactive parent
  // gives false.
  for (const SceneObject* object = this; object != nullptr; object = object->_parent) {
    if (!object->_activeSelf) return false;
  }
  return true;
}

void SceneObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshSubtree();
}

bool SceneObject::IsTemplate() const { return _scene != nullptr && _scene->IsTemplateStore(); }

std::vector<SceneObject*> SceneObject::Subtree() {
  std::vector<SceneObject*> objects;
  CollectSubtree(objects);
  return objects;
}

void SceneObject::CollectSubtree(std::vector<SceneObject*>& objects) {
  objects.push_back(this);
  for (const auto& child : _children) child->CollectSubtree(objects);
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
  // The owner is set and the component listed before any hook runs, because lookups such as
  // GetComponent inside the hook go through both.
  component->_owner = this;
  Component& attached = *component;
  _components.push_back(std::move(component));
  const bool authoring = _scene == nullptr || !_scene->IsLive();
  if (authoring) {
    ComponentHooks::Reset(attached);
  } else {
    ComponentHooks::Refresh(attached);
  }
}

// Hands ownership to the caller without running hooks; null if the component is not on this
// object.
std::unique_ptr<Component> SceneObject::DetachComponent(Component& component) {
  auto found = std::find_if(_components.begin(), _components.end(),
                            [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
  if (found == _components.end()) return nullptr;
  auto detached = std::move(*found);
  _components.erase(found);
  return detached;
}

std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
  auto& siblings = _parent != nullptr ? _parent->_children : _scene->_roots;
  // Searched from the back: objects are mostly taken away newest first.
  auto found = std::find_if(siblings.rbegin(), siblings.rend(),
                            [&](const std::unique_ptr<SceneObject>& o) { return o.get() == this; });
  // Moved out first, or the erase below would destroy the object.
  auto detached = std::move(*found);
  // Turns the reverse iterator into a forward one for the same element: in a list of three with
  // the match at index 1, this gives begin() + 1.
  siblings.erase(std::next(found).base());
  LinkParent(nullptr);
  return detached;
}

void SceneObject::LinkParent(SceneObject* parent) {
  if (_parent == parent) return;
  _parent = parent;
  Transform& transform = GetTransform();
  transform._parent = parent == nullptr ? nullptr : &parent->GetTransform();
  transform.InvalidateWorld();
}

// Appends the child as the last sibling and gives its whole subtree this object's scene. It runs
// no hooks; CreateChild and Transform::SetParent call RefreshSubtree afterwards.
void SceneObject::AttachAsChild(std::unique_ptr<SceneObject> child) {
  child->LinkParent(this);
  child->SetSceneRecursive(_scene);
  _children.push_back(std::move(child));
}

void SceneObject::SetSceneRecursive(Scene* scene) {
  for (SceneObject* object : Subtree()) object->_scene = scene;
}

void SceneObject::RefreshSubtree() {
  if (_scene == nullptr || !_scene->IsLive()) return;
  // Collected before any hook runs, because a hook may add or destroy components and objects and
  // so change the lists being walked. Each reference is tested again before use.
  std::vector<Ref<Component>> components;
  for (SceneObject* object : Subtree()) {
    for (const auto& component : object->_components) components.emplace_back(component.get());
  }
  for (const auto& component : components) {
    if (component) ComponentHooks::Refresh(*component);
  }
}

void SceneObject::DestroyNow() {
  std::vector<Ref<Component>> components;
  for (SceneObject* object : Subtree()) {
    for (const auto& component : object->_components) components.emplace_back(component.get());
  }
  // The whole subtree is disabled before the first destroy hook runs, and nothing is freed on
  // purpose until both passes are over, so hooks can still reach their neighbours.
  for (const auto& component : components) {
    if (component) ComponentHooks::RunDisableForDestruction(*component);
  }
  for (const auto& component : components) {
    if (component) ComponentHooks::RunDestroy(*component);
  }
  if (_scene == nullptr) return;  // a detached object is freed by whoever holds it
  std::unique_ptr<SceneObject> self = DetachFromOwner();
  self.reset();
}

}  // namespace Engine
