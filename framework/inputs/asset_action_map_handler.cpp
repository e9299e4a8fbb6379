/*
 * Finds the handler's action map inside an asset and caches a reference to it. The stored name and
 * identifier act as the key: when either differs from the cached map, `ActionMap()` looks again,
 * and a successful lookup writes both back from the map it found.
 */
#include "framework/inputs/asset_action_map_handler.h"

#include <algorithm>
#include <memory>

namespace Orvane::Inputs {

void AssetActionMapHandler::SetStoredMap(Engine::InputActionAsset* actions, std::string actionMapName,
                                         std::string actionMapGuid) {
  _actions = actions;
  _actionMapName = std::move(actionMapName);
  _actionMapGuid = std::move(actionMapGuid);
}

Engine::InputActionMap* AssetActionMapHandler::ActionMap() {
  const Engine::InputActionMap* map = _actionMap.Get();
  if (map == nullptr || map->Name() != _actionMapName || map->Id().ToString() != _actionMapGuid) LookUpActionMap();
  return _actionMap.Get();
}

void AssetActionMapHandler::onValidate() {
  // Runs first, because the base class then fits the event lists to the map chosen here.
  LookUpActionMap();
  ActionMapHandlerBase::onValidate();
}

void AssetActionMapHandler::LookUpActionMap() {
  const Engine::InputActionAsset* actions = _actions.Get();
  if (actions == nullptr) return;
  const auto& maps = actions->ActionMaps();
  auto found = maps.end();
  // The name wins over the identifier: if they point to different maps, the named one is taken and
  // its identifier replaces the stored one.
  if (!_actionMapName.empty()) {
    found = std::find_if(maps.begin(), maps.end(), [&](const auto& map) { return map->Name() == _actionMapName; });
  }
  if (found == maps.end()) {
    const auto id = Engine::InputId::Parse(_actionMapGuid);
    if (!id) return;
    found = std::find_if(maps.begin(), maps.end(), [&](const auto& map) { return map->Id() == *id; });
    if (found == maps.end()) return;
  }
  _actionMapName = (*found)->Name();
  _actionMapGuid = (*found)->Id().ToString();
  _actionMap = found->get();
}

}  // namespace Orvane::Inputs
