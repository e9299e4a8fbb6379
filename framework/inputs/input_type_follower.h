#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "framework/input_type.h"

namespace Orvane::Inputs {

/// Makes the settings' current input type follow the device the player used last: a key, a mouse
/// button or mouse movement selects `MouseAndKeyboard`, a touch `Touchscreen`, a controller button
/// or a pushed stick or trigger `Controller`. With `FollowDevices` off the type stays as the
/// settings have it.
class InputTypeFollower : public Engine::Component {
 public:
  bool FollowDevices = true;
  /// Named axes of the axis table read from controllers only (sticks, triggers); pushing one
  /// further than `AxisThreshold` from rest counts as using the controller.
  std::vector<std::string> ControllerAxes;
  float AxisThreshold = 0.5f;

 protected:
  void onStart() override;
  void onFrame() override;

 private:
  /// The device used this frame, or `Undefined` when nothing was used.
  InputType UsedDevice();
  bool ControllerUsed() const;

  Engine::Vector3 _lastMouse{0, 0, 0};
};

}  // namespace Orvane::Inputs
