#pragma once

#include <vector>

namespace Engine {

/// Where one layer of an animator stands: the state playing, and while a transition blends, the
/// state being blended to. States are indices into the controller layer's states.
struct AnimatorLayerPlayback {
  /// A state that was left but has not had its exit call yet, with its time when it was left.
  struct Left {
    int State = 0;
    float NormalizedTime = 0;
  };

  int Current = 0;
  float CurrentTime = 0;
  /// Whether the current state has had its enter call.
  bool CurrentEntered = false;

  /// -1 when not blending.
  int Next = -1;
  float NextTime = 0;
  float TransitionElapsed = 0;
  float TransitionDuration = 0;
  bool TransitionFromAnyState = false;

  /// States left by `Play`; their exit calls come at the start of the next update.
  std::vector<Left> PendingExits;

  bool InTransition() const { return Next >= 0; }
};

}  // namespace Engine
