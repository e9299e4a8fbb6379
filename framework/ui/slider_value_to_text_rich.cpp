/*
 * Routes the widget's text to the rich-text label through the shared helpers, which handle a
 * missing label.
 */
#include "framework/ui/slider_value_to_text_rich.h"

#include "framework/ui/label_text.h"

namespace Orvane::UI {

std::string SliderValueToTextRich::Text() const { return LabelText(CachedText()); }

void SliderValueToTextRich::SetText(std::string text) { WriteLabelText(CachedText(), std::move(text), *this); }

}  // namespace Orvane::UI
