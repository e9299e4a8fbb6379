#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/events/listener_subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "framework/super_timer.h"
#include "gameplay/persistent_data_storage.h"
#include "gameplay/shooting/damager.h"
#include "gameplay/shooting/trajectory_simulation.h"
#include "gameplay/weapon_keys.h"

namespace TheGame {

/// The player's jet weapon: it paces the shots with `ShotTimer`, shows the model of the weapon
/// chosen in the shop, and turns each shot into one hit of `DamagerRef` on the `Damageable` beside
/// the collider the trajectory's latest physics step hit. Aiming turns the object above it; the
/// weapon keeps no firing state but the timer's. Content binds the fire control to
/// `StartShotTimer` / `StopShotTimer` and the timer's completion to `TryShot`.
class Weapon : public Engine::Component {
 public:
  /// One weapon model, shown while its key is the current weapon.
  struct WeaponSkin {
    WeaponKeys Key = WeaponKeys::Variant1;
    /// Switched on or off as a whole.
    Engine::Ref<Engine::SceneObject> SkinObject;
  };

  /// Rate of fire; updated by this component every frame.
  Orvane::SuperTimer ShotTimer;
  /// One entry per weapon model; several entries may share a key.
  std::vector<WeaponSkin> Skins;
  /// Source of the current hit collider.
  Engine::Ref<Shooting::TrajectorySimulation> RaycasterRef;
  /// The damage dealt per shot.
  Engine::Ref<Shooting::Damager> DamagerRef;

  void StartShotTimer() { ShotTimer.Start(); }
  void StopShotTimer() { ShotTimer.Stop(); }
  /// One shot at the collider of the trajectory's latest physics step: its own scene object's
  /// `Damageable` (not a parent's or child's) is hit by `DamagerRef`. No collider or no
  /// `Damageable` loses the shot silently.
  void TryShot();

 protected:
  /// Shows the current weapon's model; logs an error line when a reference the shots need is missing.
  void onCreate() override;
  /// Follows the current weapon from now on (without applying it now).
  void onEnable() override;
  void onFrame() override;
  void onDisable() override;

 private:
  /// Shows exactly the models keyed with the progress store's current weapon. Without a progress
  /// store it logs an error line and changes nothing.
  void ApplySkin();

  /// The progress store's current-weapon callback, while enabled.
  Engine::ListenerSubscription _skinCallback;
};

}  // namespace TheGame
