/*
 * Polls a named button on each update and raises down, hold and up in that order, several in one
 * update if the engine reports them so; a blank name reads nothing.
 */
#include "framework/inputs/input_button_handler.h"

#include "engine/core/unicode_text.h"
#include "engine/input/input.h"

namespace Orvane::Inputs {

void InputButtonHandler::UpdateInput() {
  if (Engine::IsBlank(ButtonName)) return;
  if (Engine::Input::GetButtonDown(ButtonName)) OnButtonDown.Invoke();
  if (Engine::Input::GetButton(ButtonName)) WhileButtonHold.Invoke();
  if (Engine::Input::GetButtonUp(ButtonName)) OnButtonUp.Invoke();
}

}  // namespace Orvane::Inputs
