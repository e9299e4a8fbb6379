/*
 * Routes the widget's text to the basic label through the shared helpers, which handle a missing
 * label.
 */
#include "framework/ui/slider_value_to_text_plain.h"

#include "framework/ui/label_text.h"

namespace Orvane::UI {

std::string SliderValueToTextPlain::Text() const { return LabelText(CachedText()); }

void SliderValueToTextPlain::SetText(std::string text) { WriteLabelText(CachedText(), std::move(text), *this); }

}  // namespace Orvane::UI
