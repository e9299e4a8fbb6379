#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "gameplay/ui/shop_weapon_toggle.h"
#include "gameplay/weapon_keys.h"

namespace TheGame::UI {

/// The weapon shop screen: shows each row as locked (unlock button) or unlocked (selectable
/// toggle, on for the current weapon) and buys weapons with the player's coins. The rows' unlock
/// buttons are bound to `TryUnlock` by the scene content.
class ShopWeaponsView : public Engine::Component {
 public:
  std::vector<Engine::Ref<ShopWeaponToggle>> Toggles;

  /// Brings every row in line with the progress store. A weapon without an unlock record shows as
  /// locked. Throws NullReferenceError for a missing row or a row without its toggle or button.
  void RefreshView();

  /// Buys `key` when it is locked and the coins cover its price (an equal balance is enough):
  /// marks it unlocked, pays, makes it current, saves and refreshes. Too few coins or an owned
  /// weapon change nothing. Throws InvalidOperationError, changing nothing, when `key` has no
  /// unlock record or no valid shop price.
  void TryUnlock(WeaponKeys key);

 protected:
  void onEnable() override;

 private:
  ShopWeaponToggle& Row(const Engine::Ref<ShopWeaponToggle>& row) const;
};

}  // namespace TheGame::UI
