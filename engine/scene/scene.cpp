/*
 * Owns the root objects of a scene and takes them through creation, activation and destruction. An
 * object is adopted first and refreshed afterwards, because hooks run only when its scene is live.
 * Activate catches up on the hooks of everything added before the scene went live.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/ref.h"
#include "engine/scene/component_hooks.h"
#include "engine/scene/scene_object.h"

namespace Engine {

Scene::Scene(std::string name, bool isTemplateStore) : _name(std::move(name)), _isTemplateStore(isTemplateStore) {}

Scene::~Scene() { DestroyAll(); }

SceneObject& Scene::CreateObject(std::string name) {
  auto object = std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
  SceneObject& created = *object;
  AdoptRoot(std::move(object));
  created.RefreshSubtree();
  return created;
}

std::vector<SceneObject*> Scene::RootObjects() const {
  std::vector<SceneObject*> roots;
  for (const auto& root : _roots) roots.push_back(root.get());
  return roots;
}

std::vector<SceneObject*> Scene::AllSceneObjects() const {
  std::vector<SceneObject*> objects;
  for (const auto& root : _roots) root->CollectSubtree(objects);
  return objects;
}

void Scene::Activate() {
  if (_isTemplateStore || _live) return;
  // Set before the refreshes, which look at this flag to decide whether hooks may run.
  _live = true;
  std::vector<Component*> components;
  for (SceneObject* object : AllSceneObjects()) {
    for (const auto& component : object->Components()) components.push_back(component.get());
  }
  // Creation order cuts across the hierarchy: a child with number 3 comes before its parent with
  // number 8.
  std::sort(components.begin(), components.end(),
            [](const Component* a, const Component* b) { return a->CreationNumber() < b->CreationNumber(); });
  // An earlier component's hook may destroy a later one, so each is held by a Ref and tested
  // before use.
  std::vector<Ref<Component>> ordered(components.begin(), components.end());
  for (const auto& component : ordered) {
    if (component) ComponentHooks::Refresh(*component);
  }
}

void Scene::DestroyAll() {
  // Newest first: each root then leaves from the back of the list, so a large scene closes in
  // linear time.
  while (!_roots.empty()) {
    SceneObject* root = _roots.back().get();
    Object::DestroyImmediately(root);
    // A root whose destruction was refused or already ran must still leave the scene.
    if (!_roots.empty() && _roots.back().get() == root) _roots.pop_back();
  }
  _live = false;
}

// Takes ownership without running hooks; callers follow with RefreshSubtree, which lets
// Instantiate set the placement in between.
void Scene::AdoptRoot(std::unique_ptr<SceneObject> root) {
  root->LinkParent(nullptr);
  root->SetSceneRecursive(this);
  _roots.push_back(std::move(root));
}

}  // namespace Engine
