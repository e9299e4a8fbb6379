/*
 * Keeps a health number and announces its changes through events. Each operation stores the new
 * health before it raises anything, so listeners that read CurrentHealth see the changed value.
 * OnHealthChanged comes first, and OnDie, where it applies, comes last.
 */
#include "gameplay/shooting/damageable.h"

#include "gameplay/shooting/damager.h"

namespace TheGame::Shooting {
namespace {

// 32-bit two's-complement arithmetic: computed unsigned, where wrapping is defined.
std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace

void Damageable::onCreate() { _currentHealth = DefaultHealth; }

void Damageable::SetHealth(std::int32_t amount) {
  const std::int32_t before = _currentHealth;
  _currentHealth = amount;
  OnHealthChanged.Invoke(*this, before, amount);
  RaiseDieIfDead(before);
}

void Damageable::TakeDamage(Damager& damager) {
  const std::int32_t before = _currentHealth;
  // Keeps further hits from raising OnDie again: at 3 health a hit of 5 leaves -2 and raises it,
  // and the next hit stops here.
  if (before < 1) return;
  const std::int32_t after = WrappingSubtract(before, damager.Damage());
  _currentHealth = after;
  OnHealthChanged.Invoke(*this, before, after);
  OnDamageTaken.Invoke(*this, damager, damager.Damage());
  RaiseDieIfDead(before);
}

void Damageable::TakeHeal(std::int32_t amount, bool overheal) {
  const std::int32_t before = _currentHealth;
  std::int32_t after = WrappingAdd(before, amount);
  // With a ceiling of 10, a heal of 5 takes 8 to 10, and takes 12 down to 10.
  if (!overheal && after > DefaultHealth) after = DefaultHealth;
  _currentHealth = after;
  OnHealthChanged.Invoke(*this, before, after);
  OnHealTaken.Invoke(*this, WrappingSubtract(_currentHealth, before));
}

void Damageable::RaiseDieIfDead(std::int32_t before) {
  // Tests the field as it is now, so a listener that healed the target in the meantime prevents
  // OnDie.
  if (_currentHealth <= 0) OnDie.Invoke(*this, before, _currentHealth);
}

}  // namespace TheGame::Shooting
