/*
 * Left clicks and submits both end in `Press`, which checks that the button may act before raising
 * `OnClick`.
 */
#include "engine/ui/button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.Button == PointerButton::Left) Press();
}

void Button::OnSubmit(BaseEventData& /*eventData*/) { Press(); }

void Button::Press() {
  if (IsActiveAndEnabled() && IsInteractable()) OnClick.Invoke();
}

}  // namespace Engine
