#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller_layer.h"
#include "engine/animation/animator_controller_parameter.h"
#include "engine/core/object.h"

namespace Engine {

/// A resource that animators play: parameters with their defaults, and layers of states and
/// transitions. Shared by every animator that uses it; each animator keeps its own parameter
/// values, play position and behaviour copies. Layers, states and parameters are only ever added,
/// so the positions animators keep stay valid.
class AnimatorController : public Object {
 public:
  explicit AnimatorController(std::string name = {}) : Object(std::move(name)) {}

  /// Adds a parameter with its defaults; a name already used throws InvalidOperationError.
  void AddParameter(AnimatorControllerParameter parameter);
  void AddFloat(const std::string& name, float defaultValue = 0);
  void AddInt(const std::string& name, int defaultValue = 0);
  void AddBool(const std::string& name, bool defaultValue = false);
  void AddTrigger(const std::string& name);
  const std::vector<AnimatorControllerParameter>& Parameters() const { return _parameters; }
  /// The parameter with this name, or null.
  const AnimatorControllerParameter* FindParameter(std::string_view name) const;

  /// Adds a layer; a name already used throws InvalidOperationError.
  AnimatorControllerLayer& AddLayer(std::string name, float weight = 1);
  int LayerCount() const { return static_cast<int>(_layers.size()); }
  /// An index outside the layers throws ArgumentOutOfRangeError.
  AnimatorControllerLayer& Layer(int index) const;

 private:
  std::vector<AnimatorControllerParameter> _parameters;
  std::vector<std::unique_ptr<AnimatorControllerLayer>> _layers;
};

}  // namespace Engine
