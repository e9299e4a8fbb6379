#pragma once

#include <string>

#include "framework/inputs/input_axis_event2.h"
#include "framework/inputs/input_handler_base.h"

namespace Orvane::Inputs {

/// Follows a named axis; every event gets (previous value, current value).
class InputAxisHandler : public InputHandlerBase {
 public:
  std::string AxisName;
  /// Every frame.
  InputAxisEvent2 Value;
  InputAxisEvent2 OnValueChange;
  /// The axis left 0.
  InputAxisEvent2 OnAxisStart;
  /// The axis came back to 0.
  InputAxisEvent2 OnAxisStop;
  InputAxisEvent2 WhileAxisPositiveHold;
  InputAxisEvent2 WhileAxisNegativeHold;

 protected:
  void UpdateInput() override;

 private:
  float _lastValue = 0.0f;
  float _currentValue = 0.0f;
};

}  // namespace Orvane::Inputs
