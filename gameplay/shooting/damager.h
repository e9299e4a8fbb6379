#pragma once

#include <concepts>
#include <cstdint>
#include <ranges>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "gameplay/shooting/damage_event.h"
#include "gameplay/shooting/damageable.h"

namespace TheGame::Shooting {

/// What a sequence handed to `Damager::DoDamage` may hold: pointers or references to targets.
template <class T>
concept DamageTarget = std::convertible_to<T, Damageable*> || std::convertible_to<T, Engine::Ref<Damageable>>;

/// Deals damage: every hit in the game goes through a damager, which applies it to the target and
/// then reports it, whether the hit had an effect or not.
class Damager : public Engine::Component {
 public:
  /// After each hit this damager delivered, also on a target that was already dead.
  DamageEvent OnDamageDone;

  /// Hit points removed per hit; 0 and negative values are used as they are.
  std::int32_t Damage() const { return _damage; }
  void SetDamage(std::int32_t damage) { _damage = damage; }

  /// Hits one target; null is ignored.
  void DoDamage(Damageable* target);
  /// Hits one target; an empty or destroyed reference is ignored.
  void DoDamage(const Engine::Ref<Damageable>& target) { DoDamage(target.Get()); }
  /// Hits each element of `targets` once, in the sequence's own order; null elements are skipped.
  template <std::ranges::input_range Targets>
    requires DamageTarget<std::ranges::range_reference_t<Targets>>
  void DoDamage(Targets&& targets) {
    for (auto&& target : targets) DoDamage(target);
  }

 private:
  std::int32_t _damage = 1;
};

}  // namespace TheGame::Shooting
