/*
 * Each frame this looks for a device in use and stores its type in the settings when it differs
 * from the current one. Touch is tested first, then controller, then mouse and keyboard, and the
 * first hit wins. The last mouse position is kept between frames to detect movement.
 */
#include "framework/inputs/input_type_follower.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "framework/application_settings_base.h"

namespace Orvane::Inputs {

// Without this, a pointer resting away from the origin would count as movement on the first frame.
void InputTypeFollower::onStart() { _lastMouse = Engine::Input::MousePosition(); }

void InputTypeFollower::onFrame() {
  // Called before the `FollowDevices` test, so mouse movement is still tracked while following is
  // off.
  const InputType used = UsedDevice();
  if (!FollowDevices || used == InputType::Undefined) return;
  ApplicationSettingsBase& settings = ApplicationSettingsBase::Instance();
  if (settings.CurrentInputType() != used) settings.SetCurrentInputType(used);
}

InputType InputTypeFollower::UsedDevice() {
  if (Engine::Input::TouchCount() > 0) return InputType::Touchscreen;
  if (ControllerUsed()) return InputType::Controller;
  const Engine::Vector3 mouse = Engine::Input::MousePosition();
  const bool mouseMoved = mouse.x != _lastMouse.x || mouse.y != _lastMouse.y;
  _lastMouse = mouse;
  // Touch screens also report a mouse; a press that came with a touch was counted above.
  if (mouseMoved || Engine::Input::AnyKeyDown()) return InputType::MouseAndKeyboard;
  return InputType::Undefined;
}

bool InputTypeFollower::ControllerUsed() const {
  for (int button = 0; button < Engine::ControllerButtonCount; ++button) {
    if (Engine::Input::GetKeyDown(Engine::ControllerButtonKey(button))) return true;
  }
  for (const std::string& axis : ControllerAxes) {
    // The absolute value lets both directions count: with a threshold of 0.5, -0.6 is use but
    // exactly 0.5 is not.
    if (std::abs(Engine::Input::GetAxisRaw(axis)) > AxisThreshold) return true;
  }
  return false;
}

}  // namespace Orvane::Inputs
