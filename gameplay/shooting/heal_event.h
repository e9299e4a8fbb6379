#pragma once

#include "engine/events/bound_event.h"

namespace TheGame::Shooting {

class Damageable;

/// Raised with the healed target and the health it actually gained (negative when a heal without
/// overheal pulled it down to its ceiling). The target is valid for the call only.
class HealEvent : public Engine::BoundEvent<Damageable&, int> {};

}  // namespace TheGame::Shooting
