#pragma once

namespace Engine {
class Scene;
}
namespace TheGame::UI {
class ShopWeaponsView;
}

namespace Content {

struct MenuScreen;
class ShopPurchaseConfirmation;

/// The menu "Shop Question Menu" that asks "Buy … for … coins?" with Yes and No (Escape and the
/// controller's B answer No), in place of `shop` while it asks. Closed at start.
ShopPurchaseConfirmation& AddShopQuestionScreen(Engine::Scene& scene, const MenuScreen& shop,
                                                TheGame::UI::ShopWeaponsView& view);

}  // namespace Content
