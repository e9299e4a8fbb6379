#pragma once

#include <vector>

#include "content/weapon_skin_plan.h"
#include "engine/core/ref.h"
#include "engine/events/listener_subscription.h"
#include "engine/scene/component.h"
#include "gameplay/shooting/damager.h"
#include "gameplay/shooting/trajectory_simulation.h"
#include "gameplay/weapon.h"

namespace Content {

/// Gives the player's weapon the handling of the weapon chosen in the shop (damage per shot, rate
/// of fire, the jet's strength and reach), now and whenever the choice changes, as the weapon's
/// model follows it.
class WeaponTuning : public Engine::Component {
 public:
  std::vector<WeaponSkinPlan> Plans;
  Engine::Ref<TheGame::Weapon> Gun;
  Engine::Ref<TheGame::Shooting::Damager> DamagerRef;
  Engine::Ref<TheGame::Shooting::TrajectorySimulation> Jet;

  /// Tunes for the stored current weapon; a weapon without a plan keeps the current tuning.
  void Apply();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  /// The store's current-weapon callback, while enabled.
  Engine::ListenerSubscription _weaponListener;
};

}  // namespace Content
