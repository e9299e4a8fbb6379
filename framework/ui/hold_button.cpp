/*
 * The held flag pairs the two events: a second press while held raises nothing, and whichever of
 * pointer-up or disable comes first raises the release.
 */
#include "framework/ui/hold_button.h"

namespace Orvane::UI {

void HoldButton::OnPointerDown(Engine::PointerEventData& /*eventData*/) {
  if (_held) return;
  _held = true;
  OnPressed.Invoke();
}

void HoldButton::OnPointerUp(Engine::PointerEventData& /*eventData*/) { Release(); }

void HoldButton::onDisable() { Release(); }

void HoldButton::Release() {
  if (!_held) return;
  // Cleared before the event, so a listener that disables the control does not cause a second
  // release.
  _held = false;
  OnReleased.Invoke();
}

}  // namespace Orvane::UI
