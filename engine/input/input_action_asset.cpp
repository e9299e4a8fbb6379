/*
 * Holds the action maps in the order added and finds maps and actions by searching them in that
 * order. Each map has its own allocation, so a reference returned by AddActionMap stays valid when
 * more maps are added.
 */
#include "engine/input/input_action_asset.h"

#include <algorithm>

#include "engine/core/errors.h"

namespace Engine {

InputActionAsset::~InputActionAsset() = default;

InputActionMap& InputActionAsset::AddActionMap(std::string name, InputId id) {
  if (name.empty())
    throw ArgumentOutOfRangeError("An action map of the input action asset '" + Name() + "' needs a name.");
  for (const auto& map : _maps) {
    // Either clash is refused, because lookups accept a name or an identifier and stop at the
    // first match.
    if (map->Name() == name || map->Id() == id)
      throw InvalidOperationError("The input action asset '" + Name() + "' already has an action map named '" + name +
                                  "' or with the identifier " + id.ToString() + ".");
  }
  _maps.push_back(std::make_unique<InputActionMap>(std::move(name), id));
  return *_maps.back();
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId, bool throwIfNotFound) const {
  for (const auto& map : _maps) {
    if (MatchesNameOrId(map->Name(), map->Id(), nameOrId)) return map.get();
  }
  if (throwIfNotFound)
    throw ArgumentOutOfRangeError("The input action asset '" + Name() + "' has no action map '" +
                                  std::string(nameOrId) + "'.");
  return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrPath, bool throwIfNotFound) const {
  InputAction* found = nullptr;
  // Only the first slash splits the path: "Player/Move/Fast" means the action "Move/Fast" in the
  // map "Player".
  if (const std::size_t slash = nameOrPath.find('/'); slash != std::string_view::npos) {
    if (InputActionMap* map = FindActionMap(nameOrPath.substr(0, slash)))
      found = map->FindAction(nameOrPath.substr(slash + 1));
  } else {
    for (const auto& map : _maps) {
      // The first map with a match wins, so an action of the same name in a later map needs the
      // path form.
      if ((found = map->FindAction(nameOrPath)) != nullptr) break;
    }
  }
  if (found == nullptr && throwIfNotFound)
    throw ArgumentOutOfRangeError("The input action asset '" + Name() + "' has no action '" + std::string(nameOrPath) +
                                  "'.");
  return found;
}

void InputActionAsset::DestroyNow() {
  // The maps are retired before the base class destroys the asset itself.
  for (const auto& map : _maps) map->Retire();
  Object::DestroyNow();
}

}  // namespace Engine
