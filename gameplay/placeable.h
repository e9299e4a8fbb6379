#pragma once

#include <cstdint>

#include "engine/events/bound_event.h"
#include "engine/scene/component.h"

namespace TheGame {

/// Something a building floor places on its place points (in the game a burning spot). It is either
/// active (burning) or not; what its activation and deactivation do is wired by content on the
/// template and by the floor that placed it.
class Placeable : public Engine::Component {
 public:
  Engine::BoundEvent<> OnActivated;
  Engine::BoundEvent<> OnDeactivated;

  bool IsActive() const { return _isActive; }
  /// On a change only: activating raises `OnActivated`; deactivating counts the deactivation, then
  /// raises `OnDeactivated`.
  void SetIsActive(bool active);
  /// How many times it went from active to inactive; it only grows.
  std::int32_t DeactivationsCount() const { return _deactivationsCount; }

  /// Content's stored starting state: kept as it is, raising nothing. Meant for authoring templates.
  void SetInitialIsActive(bool active) { _isActive = active; }

 private:
  bool _isActive = false;
  std::int32_t _deactivationsCount = 0;
};

}  // namespace TheGame
