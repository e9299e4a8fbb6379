#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

class Scene;
class SceneObject;

/// Owns the data assets, resources and templates of the run. Templates are scene objects of a
/// scene that is never live: they get no hooks and are found only by the all-objects search.
class AssetStore {
 public:
  /// Creates an object of type T (a data asset or resource) owned by the store.
  template <class T, class... Args>
  static T& Create(Args&&... args) {
    static_assert(std::is_base_of_v<Object, T>);
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    T& created = *object;
    Adopt(std::move(object));
    return created;
  }

  /// A new template root, authored like a scene object and copied with `Instantiate`.
  static SceneObject& CreateTemplate(std::string name);
  static Scene& Templates();
  /// The first template root with this name, or null.
  static SceneObject* FindTemplate(const std::string& name);

  /// The first stored object of type T with this name, or null.
  template <class T>
  static T* Find(const std::string& name) {
    for (Object* object : StoredObjects()) {
      if (auto* typed = dynamic_cast<T*>(object); typed != nullptr && object->Name() == name) return typed;
    }
    return nullptr;
  }

  /// Stored assets and resources (not templates), in creation order.
  static std::vector<Object*> StoredObjects();

  static void Initialize();
  static void Shutdown();

 private:
  static void Adopt(std::unique_ptr<Object> object);
};

}  // namespace Engine
