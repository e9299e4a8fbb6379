/*
 * Polls one key on each input update and raises its events in down, hold, up order; an unset key
 * raises nothing.
 */
#include "framework/inputs/input_key_handler.h"

#include "engine/input/input.h"

namespace Orvane::Inputs {

void InputKeyHandler::UpdateInput() {
  if (Key == Engine::KeyCode::None) return;
  if (Engine::Input::GetKeyDown(Key)) OnKeyDown.Invoke();
  if (Engine::Input::GetKey(Key)) WhileKeyHold.Invoke();
  if (Engine::Input::GetKeyUp(Key)) OnKeyUp.Invoke();
}

}  // namespace Orvane::Inputs
