#pragma once

namespace Engine {

/// A snapshot of the blend an animator layer is in; all zero when it is not in one.
struct AnimatorTransitionInfo {
  /// Progress of the blend, 0 at its start and 1 at its end.
  float NormalizedTime = 0;
  /// Seconds the blend takes.
  float Duration = 0;
  /// Whether the transition was one allowed from any state.
  bool AnyState = false;
};

}  // namespace Engine
