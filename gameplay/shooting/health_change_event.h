#pragma once

#include "engine/events/bound_event.h"

namespace TheGame::Shooting {

class Damageable;

/// Raised with the target whose health changed, its health before and its health after the change.
/// The target is passed by reference and is valid for the call only: keep a `Ref` to hold on to it.
class HealthChangeEvent : public Engine::BoundEvent<Damageable&, int, int> {};

}  // namespace TheGame::Shooting
