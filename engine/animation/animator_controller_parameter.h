#pragma once

#include <string>

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

/// A named value of an animator controller that transitions test and game code sets. A trigger is
/// a bool that resets itself when a transition it allowed is taken.
struct AnimatorControllerParameter {
  std::string Name;
  AnimatorParameterType Type = AnimatorParameterType::Float;
  float DefaultFloat = 0;
  int DefaultInt = 0;
  bool DefaultBool = false;
};

}  // namespace Engine
