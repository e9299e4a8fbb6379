/*
 * Shifts or scales a float by Value and undoes it with the opposite operation on the current
 * number.
 */
#include "framework/property_effect_float.h"

#include <limits>

namespace Orvane {

// Division by 0 must give an infinity or NaN, which IEEE floats guarantee.
static_assert(std::numeric_limits<float>::is_iec559);

float PropertyEffectFloat::Apply(float initialValue) const {
  if (!Applicable) return initialValue;
  switch (EffectType) {
    case PropertyEffectTypes::Add:
      return initialValue + Value;
    case PropertyEffectTypes::Multiply:
      return initialValue * Value;
  }
  ThrowUnknownEffectType();
}

float PropertyEffectFloat::Unapply(float initialValue) const {
  if (!Applicable) return initialValue;
  switch (EffectType) {
    case PropertyEffectTypes::Add:
      // Rounding can lose the start value: 1e-9 plus a Value of 1 is 1, and this then gives 0.
      return initialValue - Value;
    case PropertyEffectTypes::Multiply:
      return initialValue / Value;
  }
  ThrowUnknownEffectType();
}

}  // namespace Orvane
