/*
 * Compares a weapon's price with the coin balance and lets that one figure decide both the
 * button's look and what a press does, so the two cannot disagree. Being short of coins changes
 * colours only: the button can still be pressed, which is how the player gets the explanation.
 */
#include "content/ui/shop_unlock_offer.h"

#include <algorithm>

#include "content/ui/shop_filled_text.h"
#include "content/ui/shop_purchase_confirmation.h"
#include "content/ui/shop_weapon_texts.h"
#include "content/ui/ui_kit.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"
#include "gameplay/persistent_data_storage.h"
#include "gameplay/ui/shop_price.h"

namespace Content {
namespace {

constexpr Engine::Color ShortPriceColor{1.0f, 0.35f, 0.3f, 1};

}  // namespace

// With a price of 500, a balance of 300 gives 200, and a balance of 800 gives 0 instead of -300.
std::int32_t ShopUnlockOffer::Shortfall() const {
  return std::max(TheGame::UI::ShopPrice(Key) - TheGame::PersistentDataStorage::Instance().Coins(), 0);
}

void ShopUnlockOffer::Offer() {
  const std::int32_t shortfall = Shortfall();
  if (shortfall == 0) {
    // Clears the message of an earlier refusal before the question appears.
    if (Notice) Notice->GetSceneObject().SetActive(false);
    if (Confirmation) Confirmation->Ask(Key);
    return;
  }
  if (!Notice) return;
  Notice->GetSceneObject().SetActive(true);
  Notice->Fill(ShopWeaponTexts::NameKey(Key), shortfall);
}

void ShopUnlockOffer::onEnable() {
  // Catches up with changes made while this was disabled.
  ShowAffordability();
  _coinsListener = TheGame::PersistentDataStorage::Instance().OnCoinsChange.Subscribe([this] { ShowAffordability(); });
}

void ShopUnlockOffer::onDisable() { _coinsListener.Reset(); }

void ShopUnlockOffer::ShowAffordability() {
  const bool affordable = Shortfall() == 0;
  if (UnlockButton && UnlockButton->TargetGraphic() != nullptr) {
    UnlockButton->TargetGraphic()->SetColor(affordable ? UiKit::Palette::Button : UiKit::Palette::QuietButton);
  }
  if (PriceText) PriceText->SetColor(affordable ? UiKit::Palette::Gold : ShortPriceColor);
}

}  // namespace Content
