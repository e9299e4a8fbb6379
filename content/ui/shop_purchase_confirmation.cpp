/*
 * Passes the screen back and forth between the shop and its question. Ask stores the weapon, and
 * Accept or Decline later acts on the stored one, so Ask has to come first. Both return to the
 * shop and look up the weapon's tile to set the focus.
 */
#include "content/ui/shop_purchase_confirmation.h"

#include <algorithm>

#include "content/ui/shop_filled_text.h"
#include "content/ui/shop_weapon_texts.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "framework/ui/menu_base2.h"
#include "gameplay/ui/shop_price.h"
#include "gameplay/ui/shop_weapons_view.h"

namespace Content {
namespace {

TheGame::UI::ShopWeaponToggle* FindRow(TheGame::UI::ShopWeaponsView& shop, TheGame::WeaponKeys weapon) {
  // Unset references are skipped; a weapon with no tile gives null, and the callers then leave the
  // focus alone.
  const auto row = std::ranges::find_if(
      shop.Toggles, [weapon](const Engine::Ref<TheGame::UI::ShopWeaponToggle>& r) { return r && r->Key == weapon; });
  return row == shop.Toggles.end() ? nullptr : row->Get();
}

}  // namespace

void ShopPurchaseConfirmation::Ask(TheGame::WeaponKeys weapon) {
  _weapon = weapon;
  if (Question) Question->Fill(ShopWeaponTexts::NameKey(weapon), TheGame::UI::ShopPrice(weapon));
  if (ShopMenu) ShopMenu->Close();
  if (QuestionMenu) QuestionMenu->Open();
}

void ShopPurchaseConfirmation::Accept() {
  if (Shop) Shop->TryUnlock(_weapon);
  ReturnToShop();
  // The focus is set after the shop opens, as the shop's first tile also asks for it when enabled.
  TheGame::UI::ShopWeaponToggle* row = Shop ? FindRow(*Shop, _weapon) : nullptr;
  if (row != nullptr && row->TargetToggle) row->TargetToggle->Select();
}

void ShopPurchaseConfirmation::Decline() {
  ReturnToShop();
  TheGame::UI::ShopWeaponToggle* row = Shop ? FindRow(*Shop, _weapon) : nullptr;
  if (row != nullptr && row->UnlockButton) row->UnlockButton->Select();
}

void ShopPurchaseConfirmation::ReturnToShop() {
  if (QuestionMenu) QuestionMenu->Close();
  if (ShopMenu) ShopMenu->Open();
}

}  // namespace Content
