/*
 * Finds the plan whose key matches the stored weapon and copies its numbers into the damager, shot
 * timer and jet, on enable and at each change of the choice.
 */
#include "content/weapon_tuning.h"

#include <algorithm>

#include "gameplay/persistent_data_storage.h"

namespace Content {

void WeaponTuning::Apply() {
  const TheGame::WeaponKeys current = TheGame::PersistentDataStorage::Instance().CurrentWeapon();
  const auto plan = std::ranges::find(Plans, current, &WeaponSkinPlan::Key);
  if (plan == Plans.end()) return;
  if (DamagerRef) DamagerRef->SetDamage(plan->Damage);
  if (Gun) Gun->ShotTimer.Duration = plan->ShotSeconds;
  if (Jet) {
    Jet->FireStrength = plan->FireStrength;
    Jet->MaxSegmentCount = plan->SegmentCount;
  }
}

void WeaponTuning::onEnable() {
  _weaponListener = TheGame::PersistentDataStorage::Instance().OnCurrentWeaponChange.Subscribe([this] { Apply(); });
  // Picks up a choice made while this was disabled and not listening.
  Apply();
}

void WeaponTuning::onDisable() { _weaponListener.Reset(); }

}  // namespace Content
