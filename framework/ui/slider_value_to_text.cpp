/*
 * Formats the slider's number and passes it to SetText, both when the slider changes and on
 * enable.
 */
#include "framework/ui/slider_value_to_text.h"

#include "engine/core/number_format.h"

namespace Orvane::UI {

void SliderValueToText::onCreate() {
  AdaptiveTextHolder::onCreate();
  if (!Source) return;
  _valueListener = Source->OnValueChanged.Subscribe(this, [this](float value) { SetValue(value); });
}

void SliderValueToText::onEnable() {
  // The listener reports only changes, so the current value has to be fetched here.
  if (Source) SetValue(Source->Value());
}

void SliderValueToText::SetValue(float value) { SetText(Engine::FormatNumber(value)); }

}  // namespace Orvane::UI
