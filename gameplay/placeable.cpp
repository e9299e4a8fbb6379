#include "gameplay/placeable.h"

namespace TheGame {

void Placeable::SetIsActive(bool active) {
  if (active == _isActive) return;
  _isActive = active;
  if (active) {
    OnActivated.Invoke();
    return;
  }
  // The count wraps like any 32-bit number rather than overflowing.
  _deactivationsCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(_deactivationsCount) + 1u);
  OnDeactivated.Invoke();
}

}  // namespace TheGame
