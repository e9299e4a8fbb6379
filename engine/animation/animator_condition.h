#pragma once

#include <string>

namespace Engine {

/// `If` and `IfNot` test bools and triggers; the comparisons test ints and floats against the
/// threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// One test a transition needs to pass, on one parameter.
struct AnimatorCondition {
  AnimatorConditionMode Mode = AnimatorConditionMode::If;
  std::string Parameter;
  float Threshold = 0;
};

}  // namespace Engine
