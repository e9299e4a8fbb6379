#include "framework/ui/slider_value_to_text.h"

#include "engine/core/number_format.h"

namespace Orvane::UI {

void SliderValueToText::onCreate() {
  AdaptiveTextHolder::onCreate();
  if (!Source) return;
  _listenedSource = Source;
  _valueListener = Source->OnValueChanged.AddListener(this, [this](float value) { SetValue(value); });
}

void SliderValueToText::onEnable() {
  if (Source) SetValue(Source->Value());
}

void SliderValueToText::onDestroy() {
  if (_listenedSource) _listenedSource->OnValueChanged.RemoveListener(_valueListener);
}

void SliderValueToText::SetValue(float value) { SetText(Engine::FormatNumber(value)); }

}  // namespace Orvane::UI
