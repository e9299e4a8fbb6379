#pragma once

#include "engine/events/bound_event.h"

namespace TheGame::Shooting {

class Damageable;
class Damager;

/// Raised with the target that was hit, the damager that hit it and the damage amount.
/// Both objects are passed by reference and are valid for the call only: keep a `Ref` to hold on to them.
class DamageEvent : public Engine::BoundEvent<Damageable&, Damager&, int> {};

}  // namespace TheGame::Shooting
