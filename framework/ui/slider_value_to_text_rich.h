#pragma once

#include "framework/ui/label_bound_text.h"
#include "framework/ui/slider_value_to_text.h"

namespace Orvane::UI {

/// SliderValueToText over the rich-text label on the same scene object.
class SliderValueToTextRich final : public RichLabelText<SliderValueToText> {};

}  // namespace Orvane::UI
