/*
 * Applies the hit first and reports it second, so OnDamageDone listeners run after the target's
 * own.
 */
#include "gameplay/shooting/damager.h"

namespace TheGame::Shooting {

void Damager::DoDamage(Damageable* target) {
  if (target == nullptr) return;
  target->TakeDamage(*this);
  OnDamageDone.Invoke(*target, *this, Damage());
}

}  // namespace TheGame::Shooting
