#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

/// A loaded scene: a name and its root scene objects, which it owns. A scene is live once it has
/// been activated after building; hooks run only for objects of live scenes. The asset store's
/// template scene is never live.
class Scene {
 public:
  Scene(std::string name, bool isTemplateStore = false);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return _name; }
  bool IsLive() const { return _live; }
  bool IsTemplateStore() const { return _isTemplateStore; }

  SceneObject& CreateObject(std::string name);
  /// The root objects in order, as a list of their own (it stays as it is when the roots change).
  std::vector<SceneObject*> RootObjects() const;
  /// Every object of the scene, depth-first from each root in order.
  std::vector<SceneObject*> AllSceneObjects() const;

  /// Makes the scene live and brings every component in line, in creation order.
  void Activate();
  /// Destroys every root object at once (with their hooks).
  void DestroyAll();

 private:
  friend class SceneObject;
  friend class Transform;
  friend class Instantiation;

  void AdoptRoot(std::unique_ptr<SceneObject> root);

  std::string _name;
  bool _isTemplateStore;
  bool _live = false;
  std::vector<std::unique_ptr<SceneObject>> _roots;
};

}  // namespace Engine
