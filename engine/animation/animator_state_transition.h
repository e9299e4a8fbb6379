#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator_condition.h"

namespace Engine {

class AnimatorController;

/// A move from one state (or from any state) to a destination state of the same layer. It is taken
/// when every condition holds and, with an exit time, once the source has played that far; the
/// two states then blend over the duration. Owned by its state or layer inside the controller.
class AnimatorStateTransition {
 public:
  AnimatorStateTransition(const AnimatorController& controller, int destinationIndex);
  AnimatorStateTransition(const AnimatorStateTransition&) = delete;
  AnimatorStateTransition& operator=(const AnimatorStateTransition&) = delete;

  /// The index of the destination state in its layer.
  int DestinationIndex() const { return _destinationIndex; }

  /// Adds a condition on a parameter the controller already has. A missing parameter or a mode
  /// that does not fit its type (a comparison on a bool, `If` on an int) throws InvalidOperationError.
  AnimatorStateTransition& AddCondition(AnimatorConditionMode mode, const std::string& parameter, float threshold = 0);
  const std::vector<AnimatorCondition>& Conditions() const { return _conditions; }

  /// With an exit time the transition waits until the source state's normalized time reaches
  /// `ExitTime`; below 1 on a looping state, until that point of the current loop.
  bool HasExitTime() const { return _hasExitTime; }
  void SetHasExitTime(bool hasExitTime) { _hasExitTime = hasExitTime; }
  float ExitTime() const { return _exitTime; }
  /// Negative or non-finite values throw ArgumentOutOfRangeError.
  void SetExitTime(float normalizedTime);

  /// The blend time: seconds with a fixed duration, else a fraction of the source state's length.
  float Duration() const { return _duration; }
  /// Negative or non-finite values throw ArgumentOutOfRangeError; 0 switches at once.
  void SetDuration(float duration);
  bool HasFixedDuration() const { return _hasFixedDuration; }
  void SetHasFixedDuration(bool fixed) { _hasFixedDuration = fixed; }

  /// The normalized time at which the destination starts.
  float Offset() const { return _offset; }
  void SetOffset(float normalizedTime);

 private:
  const AnimatorController& _controller;  // the owner: outlives every transition it holds
  int _destinationIndex;
  std::vector<AnimatorCondition> _conditions;
  bool _hasExitTime = false;
  float _exitTime = 1;
  float _duration = 0.25f;
  bool _hasFixedDuration = true;
  float _offset = 0;
};

}  // namespace Engine
