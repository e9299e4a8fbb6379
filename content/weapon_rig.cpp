/*
 * Builds a chain of objects: a root at the pivot, an aim turned by MouseLook, the weapon under it,
 * then the fire point and the models. The gun, damager, jet and tuning share the weapon object and
 * are joined by references. FireControl sits on the root and is bound last, because its bindings
 * need the finished gun.
 */
#include "content/weapon_rig.h"

#include "content/layers.h"
#include "content/water_jet.h"
#include "content/weapon_models.h"
#include "content/weapon_skin_plan.h"
#include "content/weapon_tuning.h"
#include "engine/assets/asset_store.h"
#include "engine/math/quaternion.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/fire_control.h"
#include "gameplay/mouse_look.h"
#include "gameplay/shooting/damager.h"
#include "gameplay/shooting/trajectory_simulation.h"
#include "gameplay/weapon.h"

namespace Content {
namespace {

/// The aim starts a little above the horizon, and turns within these limits from there.
constexpr float StartPitch = 22.0f;

void ShapeLook(TheGame::MouseLook& look) {
  look.SensitivityX = 0.1f;
  look.SensitivityY = 0.1f;
  look.MinimumX = -40;
  look.MaximumX = 40;
  // Both limits count from the starting pitch: -22 - 4 = -26 and 78 - 22 = 56, so the aim ranges
  // from 4 degrees below the horizon to 78 above it.
  look.MinimumY = -StartPitch - 4;
  look.MaximumY = 78 - StartPitch;
}

/// One model per weapon of the shop, each shown while it is the chosen one, and the handling that
/// goes with it.
void AddSkins(Engine::SceneObject& weaponObject, TheGame::Weapon& gun, TheGame::Shooting::Damager& damager,
              TheGame::Shooting::TrajectorySimulation& jet) {
  auto& tuning = weaponObject.AddComponent<WeaponTuning>();
  // Without a catalog the plans stay empty: the gun gets no skins, and WeaponTuning finds no plan
  // to apply.
  if (const auto* catalog = Engine::AssetStore::Find<WeaponSkinCatalog>(WeaponSkinCatalog::AssetName)) {
    tuning.Plans = catalog->Plans;
  }
  for (const WeaponSkinPlan& plan : tuning.Plans) gun.Skins.push_back({plan.Key, AddWeaponModel(weaponObject, plan)});
  tuning.Gun = gun;
  tuning.DamagerRef = damager;
  tuning.Jet = jet;
}

TheGame::Weapon& AddWeapon(Engine::SceneObject& aim, WeaponRig& rig) {
  Engine::SceneObject& weaponObject = aim.CreateChild("Weapon");
  // The jet runs along the weapon's right axis; turned a quarter, that is the aim's forward.
  weaponObject.GetTransform().SetLocalRotation(Engine::Euler({0, -90, 0}));
  Engine::SceneObject& firePoint = weaponObject.CreateChild("Fire Point");
  // All models end their nozzle at this point, so one fire point serves every skin.
  firePoint.GetTransform().SetLocalPosition(NozzleTip);

  auto& jet = weaponObject.AddComponent<TheGame::Shooting::TrajectorySimulation>();
  jet.FirePoint = firePoint.GetTransform();
  jet.Mask = Engine::LayerMask::FromLayers({FireLayer, BuildingLayer});
  auto& damager = weaponObject.AddComponent<TheGame::Shooting::Damager>();
  auto& gun = weaponObject.AddComponent<TheGame::Weapon>();
  gun.RaycasterRef = jet;
  gun.DamagerRef = damager;
  // Holds only until WeaponTuning applies a plan, whose ShotSeconds replaces it.
  gun.ShotTimer.Duration = 0.1f;
  gun.ShotTimer.Repeatable = true;
  gun.ShotTimer.OnComplete.Bind(gun, &TheGame::Weapon::TryShot);
  rig.Jet = &jet;
  AddSkins(weaponObject, gun, damager, jet);
  AddWaterJet(gun, jet);
  return gun;
}

}  // namespace

WeaponRig AddWeaponRig(Engine::Scene& scene, Engine::Vector3 pivot) {
  WeaponRig rig;
  Engine::SceneObject& root = scene.CreateObject("Weapon Rig");
  root.GetTransform().SetLocalPosition(pivot);
  Engine::SceneObject& aim = root.CreateChild("Aim");
  aim.GetTransform().SetLocalRotation(Engine::Euler({-StartPitch, 0, 0}));
  rig.Look = &aim.AddComponent<TheGame::MouseLook>();
  ShapeLook(*rig.Look);
  // AddWeapon also fills in rig.Jet, which is why it takes the rig.
  rig.Gun = &AddWeapon(aim, rig);

  rig.Fire = &root.AddComponent<TheGame::FireControl>();
  rig.Fire->OnFireStart.Bind(*rig.Gun, &TheGame::Weapon::StartShotTimer);
  rig.Fire->OnFireStop.Bind(*rig.Gun, &TheGame::Weapon::StopShotTimer);
  return rig;
}

}  // namespace Content
