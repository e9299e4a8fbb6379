#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/input/input_action_map.h"

namespace Engine {

/// A resource holding the game's action maps; made in the asset store
/// (`AssetStore::Create<InputActionAsset>(name)`) and shared by everything that reads its maps.
class InputActionAsset : public Object {
 public:
  explicit InputActionAsset(std::string name = {}) : Object(std::move(name)) {}
  InputActionAsset(const InputActionAsset&) = delete;
  ~InputActionAsset() override;

  /// Adds a map after the others. An empty name or identifier throws ArgumentOutOfRangeError; a
  /// name or identifier another map has throws InvalidOperationError.
  InputActionMap& AddActionMap(std::string name, InputId id = InputId::New());
  const std::vector<std::unique_ptr<InputActionMap>>& ActionMaps() const { return _maps; }

  /// The first map whose name is `nameOrId` or whose identifier it spells; null when there is
  /// none, or ArgumentOutOfRangeError naming it when asked to throw.
  InputActionMap* FindActionMap(std::string_view nameOrId, bool throwIfNotFound = false) const;
  /// An action by name or identifier, searched in map order, or "Map/Action" for the action of
  /// one map (each part a name or identifier). Null or ArgumentOutOfRangeError as `FindActionMap`.
  InputAction* FindAction(std::string_view nameOrPath, bool throwIfNotFound = false) const;

 protected:
  /// Disables every map (canceling actions in progress); the maps read destroyed with the asset.
  void DestroyNow() override;

 private:
  std::vector<std::unique_ptr<InputActionMap>> _maps;
};

}  // namespace Engine
