/*
 * Polls the engine's any-key state on each update, raising the press event before the hold event.
 */
#include "framework/inputs/any_input_key_handler.h"

#include "engine/input/input.h"

namespace Orvane::Inputs {

void AnyInputKeyHandler::UpdateInput() {
  if (Engine::Input::AnyKeyDown()) OnAnyKeyDown.Invoke();
  if (Engine::Input::AnyKey()) WhileAnyKeyHold.Invoke();
}

}  // namespace Orvane::Inputs
