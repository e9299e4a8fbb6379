#pragma once

#include "content/ui/shop_filled_text.h"
#include "content/ui/shop_purchase_confirmation.h"
#include "engine/core/ref.h"
#include "engine/events/listener_subscription.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"
#include "gameplay/weapon_keys.h"

namespace Content {

/// The Unlock button of a locked weapon: it looks ready while the coins cover the price and dimmed
/// (its price in red) while they do not, following the balance. Pressed, it asks to confirm the
/// purchase when the player can pay, and otherwise says how many coins are missing.
class ShopUnlockOffer : public Engine::Component {
 public:
  TheGame::WeaponKeys Key = TheGame::WeaponKeys::Variant1;
  Engine::Ref<Engine::Button> UnlockButton;
  Engine::Ref<Engine::RichText> PriceText;
  Engine::Ref<ShopPurchaseConfirmation> Confirmation;
  /// The screen's line that says why a weapon cannot be bought; shown by `Offer`.
  Engine::Ref<ShopFilledText> Notice;

  /// What the button does: asks to confirm, or shows the shortfall.
  void Offer();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  /// Coins still missing to buy this weapon; 0 when the balance covers the price.
  std::int32_t Shortfall() const;
  void ShowAffordability();

  /// The store's coins callback, while enabled.
  Engine::ListenerSubscription _coinsListener;
};

}  // namespace Content
