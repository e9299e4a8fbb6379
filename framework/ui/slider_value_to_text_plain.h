#pragma once

#include "framework/ui/label_bound_text.h"
#include "framework/ui/slider_value_to_text.h"

namespace Orvane::UI {

/// SliderValueToText over the basic label on the same scene object.
class SliderValueToTextPlain final : public PlainLabelText<SliderValueToText> {};

}  // namespace Orvane::UI
