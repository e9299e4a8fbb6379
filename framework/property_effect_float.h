#pragma once

#include "framework/property_effect.h"

namespace Orvane {

/// Adds or multiplies a 32-bit float with IEEE rules: `Unapply` of `Multiply` by 0 gives an
/// infinity or NaN.
class PropertyEffectFloat final : public PropertyEffect<float> {
 public:
  float Apply(float initialValue) const override;
  float Unapply(float initialValue) const override;
};

}  // namespace Orvane
