#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/input/controller_limits.h"

namespace Engine {

/// Which input slot each connected controller occupies. A controller takes the lowest free slot
/// and keeps it until it is unplugged, so slot numbers stay put while other controllers come and go.
class ControllerSlots {
 public:
  /// Seats the controller; its existing slot when it already has one; nothing when all are taken.
  std::optional<int> Take(std::int32_t instanceId);
  /// Frees the controller's slot and returns it; nothing for a controller without one.
  std::optional<int> Free(std::int32_t instanceId);
  std::optional<int> Find(std::int32_t instanceId) const;

 private:
  std::array<std::optional<std::int32_t>, MaxControllers> _occupants;
};

}  // namespace Engine
