#pragma once

#include "content/ui/shop_filled_text.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/ui/menu_base2.h"
#include "gameplay/ui/shop_weapons_view.h"
#include "gameplay/weapon_keys.h"

namespace Content {

/// The question asked before a weapon is bought: it names the weapon and its price, takes the shop's
/// place on screen while it waits, and only its Yes spends the coins.
class ShopPurchaseConfirmation : public Engine::Component {
 public:
  Engine::Ref<TheGame::UI::ShopWeaponsView> Shop;
  Engine::Ref<Orvane::UI::MenuBase2> ShopMenu;
  Engine::Ref<Orvane::UI::MenuBase2> QuestionMenu;
  Engine::Ref<ShopFilledText> Question;

  /// Closes the shop and asks whether to buy `weapon` at its price.
  void Ask(TheGame::WeaponKeys weapon);
  /// Buys the weapon asked about (the shop view pays, unlocks, selects and saves) and goes back to the
  /// shop with the weapon's tile in focus.
  void Accept();
  /// Goes back to the shop with nothing bought, the weapon's Unlock button in focus.
  void Decline();

 private:
  void ReturnToShop();

  TheGame::WeaponKeys _weapon = TheGame::WeaponKeys::Variant1;
};

}  // namespace Content
