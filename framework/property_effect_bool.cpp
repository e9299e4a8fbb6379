/*
 * Combines a flag with Value by boolean logic; both directions look only at the flag as it stands
 * now.
 */
#include "framework/property_effect_bool.h"

namespace Orvane {

bool PropertyEffectBool::Apply(bool initialValue) const {
  if (!Applicable) return initialValue;
  switch (EffectType) {
    case PropertyEffectTypes::Add:
      return initialValue || Value;
    case PropertyEffectTypes::Multiply:
      return initialValue && Value;
  }
  ThrowUnknownEffectType();
}

bool PropertyEffectBool::Unapply(bool initialValue) const {
  if (!Applicable) return initialValue;
  switch (EffectType) {
    case PropertyEffectTypes::Add:
      return initialValue && !Value;
    case PropertyEffectTypes::Multiply:
      // With Value false, a flag that began false comes back true: Apply leaves false, then false
      // || true is true.
      return initialValue || !Value;
  }
  ThrowUnknownEffectType();
}

}  // namespace Orvane
