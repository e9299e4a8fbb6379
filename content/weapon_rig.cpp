#include "content/weapon_rig.h"

#include "content/layers.h"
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

/// Where the jet leaves the weapon, in the weapon's own frame (it points along +x).
constexpr Engine::Vector3 Nozzle{1.6f, 0.2f, 0};
/// The aim starts a little above the horizon, and turns within these limits from there.
constexpr float StartPitch = 22.0f;

void ShapeLook(TheGame::MouseLook& look) {
  look.SensitivityX = 0.1f;
  look.SensitivityY = 0.1f;
  look.MinimumX = -40;
  look.MaximumX = 40;
  look.MinimumY = -StartPitch - 4;
  look.MaximumY = 78 - StartPitch;
}

TheGame::Weapon& AddWeapon(Engine::SceneObject& aim, WeaponRig& rig) {
  Engine::SceneObject& weaponObject = aim.CreateChild("Weapon");
  // The jet runs along the weapon's right axis; turned a quarter, that is the aim's forward.
  weaponObject.GetTransform().SetLocalRotation(Engine::Euler({0, -90, 0}));
  Engine::SceneObject& firePoint = weaponObject.CreateChild("Fire Point");
  firePoint.GetTransform().SetLocalPosition(Nozzle);

  auto& jet = weaponObject.AddComponent<TheGame::Shooting::TrajectorySimulation>();
  jet.FirePoint = firePoint.GetTransform();
  jet.Mask = Engine::LayerMask::FromLayers({FireLayer, BuildingLayer});
  jet.MaxSegmentCount = 40;
  jet.FireStrength = 1300;
  auto& damager = weaponObject.AddComponent<TheGame::Shooting::Damager>();
  auto& gun = weaponObject.AddComponent<TheGame::Weapon>();
  gun.RaycasterRef = jet;
  gun.DamagerRef = damager;
  gun.ShotTimer.Duration = 0.1f;
  gun.ShotTimer.Repeatable = true;
  gun.ShotTimer.OnComplete.Bind(gun, &TheGame::Weapon::TryShot);
  rig.Jet = &jet;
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
  rig.Gun = &AddWeapon(aim, rig);

  rig.Fire = &root.AddComponent<TheGame::FireControl>();
  rig.Fire->OnFireStart.Bind(*rig.Gun, &TheGame::Weapon::StartShotTimer);
  rig.Fire->OnFireStop.Bind(*rig.Gun, &TheGame::Weapon::StopShotTimer);
  return rig;
}

}  // namespace Content
