#pragma once

#include "engine/core/ref.h"
#include "engine/events/listener_subscription.h"
#include "engine/scene/component.h"
#include "framework/application_settings_base.h"
#include "framework/input_type.h"

namespace Orvane::Inputs {

class InputHandlersGroup;

/// Reads one input source each frame and turns it into events. It works only while its device
/// agrees with the settings' current input type, and only while enabled, which its group decides
/// (a handler in no group stays enabled).
class InputHandlerBase : public Engine::Component {
 public:
  InputHandlerBase() = default;

  /// The group this handler belongs to; registering with it happens at `onCreate` and `onStart`.
  Engine::Ref<InputHandlersGroup> HandlersGroup;
  /// At `onStart`, take the nearest group on this object or an ancestor (or none).
  bool SearchGroupInParentOnStart = true;
  /// The device this handler serves; `Undefined` serves every one.
  InputType InputDevice = InputType::Undefined;

 protected:
  InputHandlerBase(const InputHandlerBase& other);

  bool InputDeviceIsSelectedInSettings() const { return _inputDeviceIsSelectedInSettings; }

  /// The per-frame reading of the source; runs only while the device is selected.
  virtual void UpdateInput() = 0;

  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;

 private:
  bool CheckDevice(InputType val) const;
  void OnCurrentInputTypeChange(InputType oldVal, InputType newVal);

  bool _inputDeviceIsSelectedInSettings = false;
  Engine::ListenerSubscription _inputTypeListener;
};

}  // namespace Orvane::Inputs
