/*
 * Limits the fill amount; NaN becomes 0 because std::clamp would pass it through.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Image::SetFillAmount(float amount) { _fillAmount = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f); }

}  // namespace Engine
