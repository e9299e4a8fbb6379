/*
 * Samples the named axis on each update and compares it with the previous sample to choose the
 * events.
 */
#include "framework/inputs/input_axis_handler.h"

#include "engine/core/unicode_text.h"
#include "engine/input/input.h"

namespace Orvane::Inputs {

void InputAxisHandler::UpdateInput() {
  if (Engine::IsBlank(AxisName)) return;
  _currentValue = Engine::Input::GetAxis(AxisName);
  const float p = _lastValue;
  const float c = _currentValue;
  Value.Invoke(p, c);
  if (c != p) OnValueChange.Invoke(p, c);
  // A jump from 0.5 to -0.5 raises the value change and the negative hold, but neither stop nor
  // start.
  if (c == 0.0f) {
    if (p != 0.0f) OnAxisStop.Invoke(p, c);
  } else {
    if (p == 0.0f) OnAxisStart.Invoke(p, c);
    if (c > 0.0f) {
      WhileAxisPositiveHold.Invoke(p, c);
    } else {
      WhileAxisNegativeHold.Invoke(p, c);
    }
  }
  _lastValue = c;
}

}  // namespace Orvane::Inputs
