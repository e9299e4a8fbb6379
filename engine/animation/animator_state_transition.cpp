/*
 * Checks what is authored on a transition before storing it: conditions against the controller's
 * parameters, times against one shared range. A call that throws therefore leaves the transition
 * as it was. Parameters must be in the controller before a condition names them.
 */
#include "engine/animation/animator_state_transition.h"

#include <cmath>

#include "engine/animation/animator_controller.h"
#include "engine/core/errors.h"

namespace Engine {
namespace {

// Fits when mode and type are both flag-like or both not: `If` on a Trigger compares true with
// true, `If` on an int true with false.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
  const bool flag = mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
  const bool flagType = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
  return flag == flagType;
}

float CheckedTime(float value, const char* what) {
  // NaN needs the finite test, since `value < 0` is false for it.
  if (!std::isfinite(value) || value < 0) {
    throw ArgumentOutOfRangeError(std::string("A transition's ") + what + " must be finite and not negative.");
  }
  return value;
}

}  // namespace

AnimatorStateTransition::AnimatorStateTransition(const AnimatorController& controller, int destinationIndex)
    : _controller(controller), _destinationIndex(destinationIndex) {}

AnimatorStateTransition& AnimatorStateTransition::AddCondition(AnimatorConditionMode mode, const std::string& parameter,
                                                               float threshold) {
  const AnimatorControllerParameter* found = _controller.FindParameter(parameter);
  if (found == nullptr) {
    throw InvalidOperationError("Controller '" + _controller.Name() + "' has no parameter '" + parameter +
                                "' for a transition condition.");
  }
  if (!ModeFits(mode, found->Type)) {
    throw InvalidOperationError("The condition on parameter '" + parameter + "' of controller '" + _controller.Name() +
                                "' does not fit the parameter's type.");
  }
  _conditions.push_back(AnimatorCondition{mode, parameter, threshold});
  return *this;
}

// There is no upper limit: 2.5 is accepted and means two and a half play-throughs.
void AnimatorStateTransition::SetExitTime(float normalizedTime) {
  _exitTime = CheckedTime(normalizedTime, "exit time");
}

void AnimatorStateTransition::SetDuration(float duration) { _duration = CheckedTime(duration, "duration"); }

void AnimatorStateTransition::SetOffset(float normalizedTime) { _offset = CheckedTime(normalizedTime, "offset"); }

}  // namespace Engine
