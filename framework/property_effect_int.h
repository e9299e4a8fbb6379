#pragma once

#include "framework/property_effect.h"

namespace Orvane {

/// Adds or multiplies a 32-bit integer. Results wrap as two's complement; `Unapply` of `Multiply`
/// divides, truncating toward zero, and throws Engine::DivideByZeroError when `Value` is 0.
class PropertyEffectInt final : public PropertyEffect<int> {
 public:
  int Apply(int initialValue) const override;
  int Unapply(int initialValue) const override;
};

}  // namespace Orvane
