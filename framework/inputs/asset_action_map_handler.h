#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/input/input_action_asset.h"
#include "framework/inputs/action_map_handler_base.h"

namespace Orvane::Inputs {

/// An action map handler whose map lives in an input action asset, chosen by name or, when the
/// name no longer matches (the map was renamed), by identifier; the stored name then follows.
class AssetActionMapHandler : public ActionMapHandlerBase {
 public:
  AssetActionMapHandler() = default;

  Engine::InputActionAsset* Actions() const { return _actions.Get(); }
  const std::string& ActionMapName() const { return _actionMapName; }
  const std::string& ActionMapGuid() const { return _actionMapGuid; }
  /// What content stores: the asset and the chosen map's name and identifier text (either may be empty).
  void SetStoredMap(Engine::InputActionAsset* actions, std::string actionMapName, std::string actionMapGuid);

  /// The resolved map while it still has the stored name and identifier; otherwise looked up again.
  Engine::InputActionMap* ActionMap() override;

 protected:
  void onValidate() override;

 private:
  void LookUpActionMap();

  Engine::Ref<Engine::InputActionAsset> _actions;
  std::string _actionMapName;
  std::string _actionMapGuid;
  Engine::Ref<Engine::InputActionMap> _actionMap;
};

}  // namespace Orvane::Inputs
