/*
 * Keeps the shop rows in step with the stored progress and carries out purchases. RefreshView only
 * reads the progress store and pushes its state into the rows, while TryUnlock changes the store,
 * saves it and then refreshes. The rows hold no unlock state of their own, so the store decides
 * what is shown.
 */
#include "gameplay/ui/shop_weapons_view.h"

#include <algorithm>
#include <string>

#include "engine/core/errors.h"
#include "engine/scene/scene_object.h"
#include "gameplay/exceptions.h"
#include "gameplay/persistent_data_storage.h"
#include "gameplay/ui/shop_price.h"

namespace TheGame::UI {
namespace {

// One matching record with its flag set is enough. A missing record reads as locked here, whereas
// UnlockRecord throws for it.
bool IsUnlocked(const PersistentDataStorage& progress, WeaponKeys key) {
  return std::ranges::any_of(progress.WeaponUnlocks,
                             [key](const WeaponUnlockInfo& record) { return record.Key == key && record.Unlocked; });
}

// The result refers into the unlock list itself, so writing to it changes the progress, and it is
// valid only until the list reallocates or drops the entry.
WeaponUnlockInfo& UnlockRecord(PersistentDataStorage& progress, WeaponKeys key) {
  const auto record = std::ranges::find(progress.WeaponUnlocks, key, &WeaponUnlockInfo::Key);
  if (record == progress.WeaponUnlocks.end()) {
    throw Engine::InvalidOperationError(std::string(Exceptions::ShopUnlockRecordMissing) +
                                        std::to_string(static_cast<std::int32_t>(key)));
  }
  return *record;
}

}  // namespace

void ShopWeaponsView::RefreshView() {
  const PersistentDataStorage& progress = PersistentDataStorage::Instance();
  const WeaponKeys current = progress.CurrentWeapon();
  for (const Engine::Ref<ShopWeaponToggle>& entry : Toggles) {
    // Row checks the references used below. If it throws, the rows before this one have already
    // been updated.
    ShopWeaponToggle& row = Row(entry);
    const bool unlocked = IsUnlocked(progress, row.Key);
    row.UnlockButton->GetSceneObject().SetActive(!unlocked);
    row.TargetToggle->SetInteractable(unlocked);
    row.TargetToggle->SetIsOn(row.Key == current);
  }
}

void ShopWeaponsView::TryUnlock(WeaponKeys key) {
  PersistentDataStorage& progress = PersistentDataStorage::Instance();
  WeaponUnlockInfo& record = UnlockRecord(progress, key);
  if (record.Unlocked) return;
  // Looked up before anything is modified, so a throw for a missing or negative price leaves the
  // progress untouched.
  const std::int32_t price = ShopPrice(key);
  // The price is never negative, so a balance that covers it stays at zero or above.
  if (progress.Coins() < price) return;
  // Changed before the coin callbacks run: they may touch the unlock list and leave `record` dangling.
  record.Unlocked = true;
  // A balance of 120 and a price of 100 leave 20. `record` must not be used from this call on.
  progress.SetCoins(progress.Coins() - price);
  progress.SetCurrentWeapon(key);
  // Saved after the unlock, the payment and the weapon choice, so the file receives all three
  // together.
  progress.SaveToFile(true);
  RefreshView();
}

void ShopWeaponsView::onEnable() { RefreshView(); }

// Returns the row once its toggle and unlock button are known to be set, which lets RefreshView
// dereference both without checks.
ShopWeaponToggle& ShopWeaponsView::Row(const Engine::Ref<ShopWeaponToggle>& row) const {
  ShopWeaponToggle* found = row.Get();
  if (found == nullptr) {
    throw Engine::NullReferenceError(std::string(Exceptions::ShopRowMissing) + GetSceneObject().Name());
  }
  if (!found->TargetToggle || !found->UnlockButton) {
    throw Engine::NullReferenceError(std::string(Exceptions::ShopRowReferenceMissing) + found->GetSceneObject().Name());
  }
  return *found;
}

}  // namespace TheGame::UI
