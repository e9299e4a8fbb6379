#include "framework/scene_reference.h"

namespace Orvane {

void SceneReference::Load(Engine::SceneLoadMode mode) const {
  // A copy: a single load outside a frame destroys the open scenes, and this reference may live in one.
  const std::string name = Name;
  Engine::SceneManager::Load(name, mode);
}

}  // namespace Orvane
