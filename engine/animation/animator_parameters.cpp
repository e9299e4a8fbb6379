/*
 * Keeps one animator's parameter values and tests transition conditions against them. Values are
 * stored sparsely: a read without an entry falls back to the controller parameter's default, and
 * the first write creates the entry. Conditions carry only a parameter name, so `Holds` and
 * `ConsumeTriggers` first look it up in the controller to learn its type.
 */
#include "engine/animation/animator_parameters.h"

#include "engine/animation/animator_controller.h"

namespace Engine {
namespace {

// Works in double because that holds every int exactly: 16777217 is greater than a threshold of
// 16777216 here, while as floats both would be equal. Equality is exact, with no tolerance.
bool Compare(AnimatorConditionMode mode, double value, double threshold) {
  switch (mode) {
    case AnimatorConditionMode::Greater:
      return value > threshold;
    case AnimatorConditionMode::Less:
      return value < threshold;
    case AnimatorConditionMode::Equals:
      return value == threshold;
    case AnimatorConditionMode::NotEqual:
      return value != threshold;
    // These modes have no meaning for numbers, so such a condition never holds on an int or float.
    case AnimatorConditionMode::If:
    case AnimatorConditionMode::IfNot:
      break;
  }
  return false;
}

}  // namespace

const AnimatorParameters::Value* AnimatorParameters::Find(const std::string& name) const {
  for (const Value& value : _values) {
    if (value.Name == name) return &value;
  }
  return nullptr;
}

AnimatorParameters::Value& AnimatorParameters::Slot(const AnimatorControllerParameter& parameter) {
  for (Value& value : _values) {
    if (value.Name == parameter.Name) return value;
  }
  // A new entry starts from all the defaults, and the setter then overwrites one field. The
  // returned reference is only good until the next entry is added, since the vector may move its
  // contents.
  _values.push_back(Value{parameter.Name, parameter.DefaultFloat, parameter.DefaultInt, parameter.DefaultBool});
  return _values.back();
}

float AnimatorParameters::Float(const AnimatorControllerParameter& parameter) const {
  const Value* value = Find(parameter.Name);
  return value != nullptr ? value->Float : parameter.DefaultFloat;
}

int AnimatorParameters::Int(const AnimatorControllerParameter& parameter) const {
  const Value* value = Find(parameter.Name);
  return value != nullptr ? value->Int : parameter.DefaultInt;
}

bool AnimatorParameters::Bool(const AnimatorControllerParameter& parameter) const {
  const Value* value = Find(parameter.Name);
  return value != nullptr ? value->Bool : parameter.DefaultBool;
}

void AnimatorParameters::SetFloat(const AnimatorControllerParameter& parameter, float value) {
  Slot(parameter).Float = value;
}

void AnimatorParameters::SetInt(const AnimatorControllerParameter& parameter, int value) {
  Slot(parameter).Int = value;
}

void AnimatorParameters::SetBool(const AnimatorControllerParameter& parameter, bool value) {
  Slot(parameter).Bool = value;
}

bool AnimatorParameters::Holds(const AnimatorCondition& condition, const AnimatorController& controller) const {
  const AnimatorControllerParameter* parameter = controller.FindParameter(condition.Parameter);
  if (parameter == nullptr) return false;
  switch (parameter->Type) {
    case AnimatorParameterType::Bool:
    case AnimatorParameterType::Trigger:
      // `If` wants true and any other mode wants false: a false value under `IfNot` compares false
      // with false, so the condition holds.
      return Bool(*parameter) == (condition.Mode == AnimatorConditionMode::If);
    case AnimatorParameterType::Int:
      return Compare(condition.Mode, Int(*parameter), condition.Threshold);
    case AnimatorParameterType::Float:
      return Compare(condition.Mode, Float(*parameter), condition.Threshold);
  }
  return false;
}

void AnimatorParameters::ConsumeTriggers(const std::vector<AnimatorCondition>& conditions,
                                         const AnimatorController& controller) {
  for (const AnimatorCondition& condition : conditions) {
    const AnimatorControllerParameter* parameter = controller.FindParameter(condition.Parameter);
    // The condition's mode plays no part, so a trigger tested with `IfNot` is reset too. Writing
    // false, rather than dropping the entry, also overrides a default of true.
    if (parameter != nullptr && parameter->Type == AnimatorParameterType::Trigger) SetBool(*parameter, false);
  }
}

}  // namespace Engine
