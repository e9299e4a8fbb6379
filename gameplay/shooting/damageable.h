#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "gameplay/shooting/damage_event.h"
#include "gameplay/shooting/heal_event.h"
#include "gameplay/shooting/health_change_event.h"

namespace TheGame::Shooting {

class Damager;

/// Hit points of something the player can hit. Health is a plain 32-bit integer that wraps and is
/// never clamped at 0; "dead" means 0 or less and is not stored. What death means is up to the
/// listeners of the events, which run synchronously inside the call that caused them; values handed
/// to later events are read again after earlier listeners ran.
class Damageable : public Engine::Component {
 public:
  /// Every change of health made through this class: (target, before, after).
  HealthChangeEvent OnHealthChanged;
  /// After a hit was applied: (target, damager, damage).
  DamageEvent OnDamageTaken;
  /// After a heal was applied: (target, health gained).
  HealEvent OnHealTaken;
  /// A set or a hit left health at 0 or below: (target, before, after).
  HealthChangeEvent OnDie;
  /// Starting health, and the ceiling for heals without overheal.
  std::int32_t DefaultHealth = 10;

  /// 0 until created, then `DefaultHealth`; afterwards it changes only through the operations below.
  std::int32_t CurrentHealth() const { return _currentHealth; }

  /// Forces health to `amount`; 0 or less raises `OnDie` every time, also on a target already dead.
  void SetHealth(std::int32_t amount);
  /// Applies one hit of `damager.Damage()`; a dead target ignores it and raises nothing. Game code
  /// damages through `Damager::DoDamage`, not by calling this.
  void TakeDamage(Damager& damager);
  /// Adds `amount` (any sign); without `overheal` the result is capped at `DefaultHealth`, which also
  /// pulls down a value that was above it. Works on dead targets and never raises `OnDie`.
  void TakeHeal(std::int32_t amount, bool overheal);

 protected:
  void onCreate() override;

 private:
  void RaiseDieIfDead(std::int32_t before);

  std::int32_t _currentHealth = 0;
};

}  // namespace TheGame::Shooting
