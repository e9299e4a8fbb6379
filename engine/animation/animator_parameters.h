#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator_condition.h"
#include "engine/animation/animator_controller_parameter.h"

namespace Engine {

class AnimatorController;

/// The parameter values of one animator: the values set on it, over the controller's defaults.
/// Bools and triggers share the bool slot.
class AnimatorParameters {
 public:
  float Float(const AnimatorControllerParameter& parameter) const;
  int Int(const AnimatorControllerParameter& parameter) const;
  bool Bool(const AnimatorControllerParameter& parameter) const;
  void SetFloat(const AnimatorControllerParameter& parameter, float value);
  void SetInt(const AnimatorControllerParameter& parameter, int value);
  void SetBool(const AnimatorControllerParameter& parameter, bool value);

  /// Whether the condition holds; false when its parameter is not in the controller.
  bool Holds(const AnimatorCondition& condition, const AnimatorController& controller) const;
  /// Resets every trigger the conditions test (a transition using them was taken).
  void ConsumeTriggers(const std::vector<AnimatorCondition>& conditions, const AnimatorController& controller);

  /// Back to the controller's defaults.
  void Clear() { _values.clear(); }

 private:
  struct Value {
    std::string Name;
    float Float = 0;
    int Int = 0;
    bool Bool = false;
  };

  const Value* Find(const std::string& name) const;
  Value& Slot(const AnimatorControllerParameter& parameter);

  std::vector<Value> _values;
};

}  // namespace Engine
