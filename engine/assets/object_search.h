#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// The all-objects search: every object of type T the engine holds — data assets, resources,
/// templates and their components, and scene objects and components of loaded scenes, active or
/// not — in creation order. Costs what it finds, not the number of objects.
template <class T>
std::vector<T*> FindAllObjectsOfType() {
  const std::vector<Object*> objects = Object::AllObjectsOfType(SearchedType::Of<T>());
  std::vector<T*> found;
  found.reserve(objects.size());
  for (Object* object : objects) found.push_back(dynamic_cast<T*>(object));
  return found;
}

/// The loaded-scene search: components (or scene objects) of type T in loaded scenes whose scene
/// object is active in the hierarchy; templates and assets are not included.
template <class T>
std::vector<T*> FindObjectsOfTypeInScenes(bool includeInactive = false) {
  std::vector<T*> found;
  for (Scene* scene : SceneManager::LoadedScenes()) {
    for (SceneObject* object : scene->AllSceneObjects()) {
      if (!includeInactive && !object->ActiveInHierarchy()) continue;
      if (auto* typed = dynamic_cast<T*>(object)) found.push_back(typed);
      for (const auto& component : object->Components()) {
        if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
      }
    }
  }
  return found;
}

/// The first result of the loaded-scene search, or null.
template <class T>
T* FindObjectOfTypeInScenes(bool includeInactive = false) {
  auto found = FindObjectsOfTypeInScenes<T>(includeInactive);
  return found.empty() ? nullptr : found.front();
}

}  // namespace Engine
