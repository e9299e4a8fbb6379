#pragma once

#include <cstdint>

#include "engine/input/input_state.h"

namespace Engine {

class InputAction;

/// The actions that are enabled, in the order they were enabled; the input system evaluates them
/// at the start of each frame. Each enabling gets a registration number never used before, so that
/// code running callbacks can tell whether an action is still the one it was (not disabled,
/// re-enabled or gone) without touching it.
class EnabledActions {
 public:
  static std::uint64_t Add(InputAction& action);
  /// Zero is ignored.
  static void Remove(std::uint64_t registration);
  static bool Contains(std::uint64_t registration);
  /// Evaluates the actions enabled when the walk begins, in order; one disabled or removed by an
  /// earlier one's callbacks is skipped.
  static void UpdateAll(const InputState& state);
};

}  // namespace Engine
