/*
 * Seats controllers in a fixed array whose index is the slot number, with an empty optional
 * marking a free slot.
 */
#include "engine/platform/controller_slots.h"

#include <algorithm>

namespace Engine {

std::optional<int> ControllerSlots::Take(std::int32_t instanceId) {
  if (auto seated = Find(instanceId)) return seated;
  // The first empty entry wins, so a controller arriving after slot 0 was freed gets slot 0 even
  // while later slots are taken.
  const auto free = std::ranges::find(_occupants, std::optional<std::int32_t>());
  if (free == _occupants.end()) return std::nullopt;
  *free = instanceId;
  return static_cast<int>(free - _occupants.begin());
}

std::optional<int> ControllerSlots::Free(std::int32_t instanceId) {
  const std::optional<int> slot = Find(instanceId);
  if (slot) _occupants[static_cast<std::size_t>(*slot)].reset();
  return slot;
}

std::optional<int> ControllerSlots::Find(std::int32_t instanceId) const {
  const auto found = std::ranges::find(_occupants, std::optional<std::int32_t>(instanceId));
  if (found == _occupants.end()) return std::nullopt;
  return static_cast<int>(found - _occupants.begin());
}

}  // namespace Engine
