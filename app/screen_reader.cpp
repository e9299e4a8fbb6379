/*
 * Turns slash-separated paths of object names into live scene objects, and reads label text, menu
 * names and screen positions from the engine's current state. A path is resolved in two stages:
 * the first name picks a root object, then the rest is walked down from it. Nothing is cached
 * between calls, so each answer reflects the scene at that moment, and a missing object comes back
 * as null or an empty optional.
 */
#include "app/screen_reader.h"

#include <algorithm>
#include <string_view>

#include "engine/assets/object_search.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "framework/ui/menu_base2.h"

namespace App::ScreenReader {

namespace {

/// The first object named `name` in the subtree below `from`, depth first.
Engine::SceneObject* FindDeep(Engine::SceneObject& from, std::string_view name) {
  for (Engine::SceneObject* object : from.Subtree()) {
    if (object != &from && object->Name() == name) return object;
  }
  return nullptr;
}

/// Follows the names below `from`, one child per name; an empty name ("a//b") looks for the next
/// name anywhere further down.
Engine::SceneObject* FindBelow(Engine::SceneObject& from, std::string_view path) {
  // A name that is not found sets this to null, which ends the walk; an empty path returns the
  // start object itself.
  Engine::SceneObject* at = &from;
  while (at != nullptr && !path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (!name.empty()) {
      Engine::Transform* child = at->GetTransform().Find(name);
      at = child != nullptr ? &child->GetSceneObject() : nullptr;
      continue;
    }
    // For "/Unlock" the first pass cuts an empty name and leaves "Unlock", which is searched for
    // at any depth. Only the first match is followed, with no return to later ones if the
    // remaining names fail.
    const std::size_t next = path.find('/');
    at = FindDeep(*at, path.substr(0, next));
    path = next == std::string_view::npos ? std::string_view{} : path.substr(next + 1);
  }
  return at;
}

}  // namespace

Engine::SceneObject* Find(const std::string& path) {
  const std::size_t slash = path.find('/');
  const std::string rootName = path.substr(0, slash);
  const std::string_view below =
      slash == std::string::npos ? std::string_view{} : std::string_view(path).substr(slash + 1);
  for (Engine::SceneObject* object : Engine::FindObjectsOfTypeInScenes<Engine::SceneObject>(true)) {
    // Roots may share a name, so a root whose subtree lacks the path does not end the search.
    if (object->GetTransform().Parent() != nullptr || object->Name() != rootName) continue;
    if (Engine::SceneObject* found = FindBelow(*object, below)) return found;
  }
  return nullptr;
}

std::vector<std::string> OpenMenus() {
  std::vector<std::string> names;
  for (const Orvane::UI::MenuBase2* menu : Orvane::UI::MenuBase2::OpenedMenus()) {
    names.push_back(menu->GetSceneObject().Name());
  }
  return names;
}

bool IsOpen(const std::string& menuName) {
  const std::vector<std::string> open = OpenMenus();
  return std::find(open.begin(), open.end(), menuName) != open.end();
}

std::optional<Engine::Vector2> CentreOf(const Engine::SceneObject& control) {
  const auto* rect = control.GetComponent<Engine::RectTransform>();
  if (rect == nullptr || !control.ActiveInHierarchy()) return std::nullopt;
  // On a screen canvas world positions are screen pixels.
  const auto corners = rect->GetWorldCorners();
  // Corners 0 and 2 are diagonal: (100, 50) and (300, 90) give (200, 70).
  return Engine::Vector2{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

std::optional<std::string> TextAt(const std::string& path) {
  const Engine::SceneObject* object = Find(path);
  const auto* label = object != nullptr ? object->GetComponent<Engine::TextLabel>() : nullptr;
  if (label == nullptr) return std::nullopt;
  return label->GetText();
}

}  // namespace App::ScreenReader
