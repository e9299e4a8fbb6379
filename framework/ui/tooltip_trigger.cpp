/*
 * Turns pointer enter and exit into showing and hiding the shared panel, filling its slots before
 * the showing starts.
 */
#include "framework/ui/tooltip_trigger.h"

namespace Orvane::UI {

void TooltipTrigger::OnPointerEnter(Engine::PointerEventData&) {
  PointerEnter.Invoke();
  if (!TooltipRoot) return;
  FillImage(*TooltipRoot);
  FillText(*TooltipRoot);
  TooltipRoot->Show(Offset, Delay);
}

void TooltipTrigger::OnPointerExit(Engine::PointerEventData&) {
  PointerExit.Invoke();
  if (TooltipRoot) TooltipRoot->Hide();
}

void TooltipTrigger::FillImage(Tooltip& tooltip) const {
  if (UseCustomImage && tooltip.TooltipImage) tooltip.TooltipImage->SetSprite(_customImage.Get());
}

void TooltipTrigger::FillText(Tooltip& tooltip) const {
  if (UseCustomText) {
    if (tooltip.TooltipText) tooltip.TooltipText->SetText(_customText);
    if (tooltip.TooltipLocText) tooltip.TooltipLocText->SetKey({});
  } else if (UseCustomLocalization && tooltip.TooltipLocText) {
    // The key goes in first because Translate reads it; with a blank key Translate returns early
    // and the previous text stays in the label.
    tooltip.TooltipLocText->SetKey(_localizationKey);
    tooltip.TooltipLocText->Translate();
  }
}

}  // namespace Orvane::UI
