/*
 * Builds the parameter list and layers of a controller and looks them up again. The typed helpers
 * all go through `AddParameter`, so its check for a used name covers every kind of parameter.
 * Lookups are linear scans in the order added, comparing whole names exactly.
 */
#include "engine/animation/animator_controller.h"

#include "engine/core/errors.h"

namespace Engine {

void AnimatorController::AddParameter(AnimatorControllerParameter parameter) {
  if (FindParameter(parameter.Name) != nullptr) {
    throw InvalidOperationError("Controller '" + Name() + "' already has a parameter named '" + parameter.Name + "'.");
  }
  // Parameters are stored by value, so growing the vector can move them: a pointer from
  // `FindParameter` must not be kept across a later add.
  _parameters.push_back(std::move(parameter));
}

void AnimatorController::AddFloat(const std::string& name, float defaultValue) {
  AddParameter({.Name = name, .Type = AnimatorParameterType::Float, .DefaultFloat = defaultValue});
}

void AnimatorController::AddInt(const std::string& name, int defaultValue) {
  AddParameter({.Name = name, .Type = AnimatorParameterType::Int, .DefaultInt = defaultValue});
}

void AnimatorController::AddBool(const std::string& name, bool defaultValue) {
  AddParameter({.Name = name, .Type = AnimatorParameterType::Bool, .DefaultBool = defaultValue});
}

void AnimatorController::AddTrigger(const std::string& name) {
  AddParameter({.Name = name, .Type = AnimatorParameterType::Trigger});
}

const AnimatorControllerParameter* AnimatorController::FindParameter(std::string_view name) const {
  for (const AnimatorControllerParameter& parameter : _parameters) {
    if (parameter.Name == name) return &parameter;
  }
  return nullptr;
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string name, float weight) {
  for (const auto& layer : _layers) {
    if (layer->Name() == name) {
      throw InvalidOperationError("Controller '" + Name() + "' already has a layer named '" + name + "'.");
    }
  }
  // Each layer has its own allocation, so references returned earlier stay valid as the vector
  // grows. The layer keeps a reference to this controller.
  _layers.push_back(std::make_unique<AnimatorControllerLayer>(*this, std::move(name), weight));
  return *_layers.back();
}

AnimatorControllerLayer& AnimatorController::Layer(int index) const {
  // With two layers, 0 and 1 pass while -1 and 2 throw.
  if (index < 0 || index >= LayerCount()) {
    throw ArgumentOutOfRangeError("Controller '" + Name() + "' has no layer " + std::to_string(index) + ".");
  }
  return *_layers[static_cast<std::size_t>(index)];
}

}  // namespace Engine
