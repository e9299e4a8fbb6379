#pragma once

#include "engine/math/vector.h"

namespace Engine {
class SceneObject;
class ToggleGroup;
}  // namespace Engine
namespace Orvane::UI {
class Tooltip;
}
namespace TheGame::UI {
class ShopWeaponToggle;
}

namespace Content {

class ShopFilledText;
class ShopPurchaseConfirmation;
struct WeaponSkinPlan;

/// What every tile of the shop joins: the toggles' group, the screen's tooltip panel, the question
/// asked before buying and the line that says why a weapon cannot be bought.
struct ShopTileLinks {
  Engine::ToggleGroup* Group = nullptr;
  Orvane::UI::Tooltip* Tooltips = nullptr;
  ShopPurchaseConfirmation* Confirmation = nullptr;
  ShopFilledText* Notice = nullptr;
};

/// One weapon's tile, hung by its top centre at `position` in `grid`: its name, a live preview of
/// its model (a stage of its own far below the street), its price with the coin icon, and its
/// state: an Unlock button while locked, a lit frame and "Selected" while it is the current
/// weapon; the whole tile is its toggle. `slot` keeps the tiles' preview stages apart.
TheGame::UI::ShopWeaponToggle& AddShopTile(Engine::SceneObject& grid, const WeaponSkinPlan& plan, int slot,
                                           Engine::Vector2 position, const ShopTileLinks& links);

}  // namespace Content
