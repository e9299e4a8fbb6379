/*
 * Runs one shop row: the price label is filled once at creation, and the toggle is listened to
 * between enable and disable. Switching the toggle on stores the row's weapon as current and saves
 * at once.
 */
#include "gameplay/ui/shop_weapon_toggle.h"

#include <string>

#include "engine/core/errors.h"
#include "engine/scene/scene_object.h"
#include "gameplay/exceptions.h"
#include "gameplay/persistent_data_storage.h"
#include "gameplay/ui/shop_price.h"

namespace TheGame::UI {

void ShopWeaponToggle::onCreate() {
  if (!PriceText) {
    throw Engine::NullReferenceError(std::string(Exceptions::ShopRowReferenceMissing) + GetSceneObject().Name());
  }
  PriceText->SetText(std::to_string(ShopPrice(Key)));
}

void ShopWeaponToggle::onEnable() {
  if (!TargetToggle) {
    throw Engine::NullReferenceError(std::string(Exceptions::ShopRowReferenceMissing) + GetSceneObject().Name());
  }
  _toggleListener = TargetToggle->OnValueChanged.Subscribe(this, [this](bool value) { SetCurrentWeapon(value); });
}

// Ends the subscription made in onEnable, so toggle changes no longer reach the saved progress
// while the row is disabled.
void ShopWeaponToggle::onDisable() { _toggleListener.Reset(); }

void ShopWeaponToggle::SetCurrentWeapon(bool value) {
  if (!value) return;
  PersistentDataStorage& progress = PersistentDataStorage::Instance();
  progress.SetCurrentWeapon(Key);
  progress.SaveToFile(true);
}

}  // namespace TheGame::UI
