/*
 * Shows the model of the stored current weapon and turns each shot into damage. Creation applies
 * the model once; enabling only subscribes, so a later change reaches `ApplySkin` through the
 * callback until disabling drops it. The progress store is looked up afresh each time, not kept.
 */
#include "gameplay/weapon.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/assets/object_search.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "gameplay/shooting/damageable.h"

namespace TheGame {
namespace {

constexpr std::string_view ShotReferenceMissing =
    "Weapon needs its RaycasterRef and DamagerRef to shoot, and one is missing: ";
constexpr std::string_view ProgressStoreMissing =
    "Weapon cannot show the current weapon's model: there is no PersistentDataStorage asset: ";

/// The progress store, or null when no asset exists; several assets still throw, as everywhere.
PersistentDataStorage* ProgressStore() {
  // The search comes first so that `Instance()` is reached only when at least one asset exists.
  if (Engine::FindAllObjectsOfType<PersistentDataStorage>().empty()) return nullptr;
  return &PersistentDataStorage::Instance();
}

}  // namespace

void Weapon::onCreate() {
  if (!RaycasterRef || !DamagerRef) Engine::Log::Error(std::string(ShotReferenceMissing) + GetSceneObject().Name());
  ApplySkin();
}

void Weapon::onEnable() {
  PersistentDataStorage* store = ProgressStore();
  if (store == nullptr) return;  // ApplySkin reported it at creation
  _skinCallback = store->OnCurrentWeaponChange.Subscribe([this] { ApplySkin(); });
}

void Weapon::onFrame() { ShotTimer.Update(); }

// The callback captures a bare `this`, so it must not stay subscribed while the weapon is
// disabled.
void Weapon::onDisable() { _skinCallback.Reset(); }

void Weapon::TryShot() {
  if (!RaycasterRef || !DamagerRef) return;
  const Engine::Collider* hit = RaycasterRef->HitObject();
  if (hit == nullptr) return;
  auto* target = hit->GetSceneObject().GetComponent<Shooting::Damageable>();
  if (target == nullptr) return;
  DamagerRef->DoDamage(target);
}

void Weapon::ApplySkin() {
  const PersistentDataStorage* store = ProgressStore();
  if (store == nullptr) {
    Engine::Log::Error(std::string(ProgressStoreMissing) + GetSceneObject().Name());
    return;
  }
  const WeaponKeys current = store->CurrentWeapon();
  // By index: the hooks of a model switched on or off may touch the list.
  for (std::size_t i = 0; i < Skins.size(); ++i) {
    const WeaponSkin& skin = Skins[i];
    // Each entry is compared on its own: two entries with the current key both show, and an empty
    // reference is skipped.
    if (Engine::SceneObject* model = skin.SkinObject.Get()) model->SetActive(skin.Key == current);
  }
}

}  // namespace TheGame
