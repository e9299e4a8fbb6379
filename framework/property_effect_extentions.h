#pragma once

#include "framework/property_effect_bool.h"
#include "framework/property_effect_float.h"
#include "framework/property_effect_int.h"

/// Puts an effect on a property in place, or takes it off: `target` becomes `effect.Apply(target)`
/// or `effect.Unapply(target)`. When the effect throws, `target` keeps its value.
namespace Orvane::PropertyEffectExtentions {

void ApplyEffect(int& target, const PropertyEffectInt& effect);
void UnapplyEffect(int& target, const PropertyEffectInt& effect);
void ApplyEffect(float& target, const PropertyEffectFloat& effect);
void UnapplyEffect(float& target, const PropertyEffectFloat& effect);
void ApplyEffect(bool& target, const PropertyEffectBool& effect);
void UnapplyEffect(bool& target, const PropertyEffectBool& effect);

}  // namespace Orvane::PropertyEffectExtentions
