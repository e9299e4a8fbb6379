/*
 * Turns the phase of the first touch into down, hold or up events that carry its position; further
 * touches are ignored.
 */
#include "framework/inputs/input_mobile_handler.h"

#include "engine/input/input.h"

namespace Orvane::Inputs {

void InputMobileHandler::UpdateInput() {
  // Index 0 exists only while something touches the screen, so other frames raise nothing.
  if (Engine::Input::TouchCount() == 0) return;
  const Engine::Touch touch = Engine::Input::GetTouch(0);
  switch (touch.Phase) {
    case Engine::TouchPhase::Began:
      OnTouchDown.Invoke(touch.Position);
      WhileTouchHold.Invoke(touch.Position);
      break;
    case Engine::TouchPhase::Moved:
    case Engine::TouchPhase::Stationary:
      WhileTouchHold.Invoke(touch.Position);
      break;
    case Engine::TouchPhase::Ended:
    case Engine::TouchPhase::Canceled:
      OnTouchUp.Invoke(touch.Position);
      break;
  }
}

}  // namespace Orvane::Inputs
