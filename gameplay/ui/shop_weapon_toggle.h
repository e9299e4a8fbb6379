#pragma once

#include "engine/core/ref.h"
#include "engine/events/listener_subscription.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/toggle.h"
#include "gameplay/weapon_keys.h"

namespace TheGame::UI {

/// One row of the weapon shop: the weapon's price, an unlock button while it is locked and a
/// toggle that makes it the current weapon once it is unlocked. The shop view decides what is
/// shown; the row itself only labels the price and follows its toggle while enabled.
class ShopWeaponToggle : public Engine::Component {
 public:
  WeaponKeys Key = WeaponKeys::Variant1;
  Engine::Ref<Engine::Toggle> TargetToggle;
  Engine::Ref<Engine::Button> UnlockButton;
  Engine::Ref<Engine::RichText> PriceText;

 protected:
  /// Writes the price in decimal digits. Throws without `PriceText` or a shop entry for `Key`.
  void onCreate() override;
  /// Follows `TargetToggle` while enabled. Throws NullReferenceError without it.
  void onEnable() override;
  void onDisable() override;

 private:
  /// Turning the toggle on makes `Key` the current weapon and saves the progress; turning it off
  /// changes nothing (another row taking over does its own saving).
  void SetCurrentWeapon(bool value);

  /// On `TargetToggle`, while enabled.
  Engine::ListenerSubscription _toggleListener;
};

}  // namespace TheGame::UI
