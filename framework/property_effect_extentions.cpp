/*
 * Each overload passes the target by value to the effect and assigns the result, so an exception
 * leaves before the assignment is reached. An effect that is not applicable still causes a write,
 * of the same value.
 */
#include "framework/property_effect_extentions.h"

namespace Orvane::PropertyEffectExtentions {

void ApplyEffect(int& target, const PropertyEffectInt& effect) { target = effect.Apply(target); }
void UnapplyEffect(int& target, const PropertyEffectInt& effect) { target = effect.Unapply(target); }
void ApplyEffect(float& target, const PropertyEffectFloat& effect) { target = effect.Apply(target); }
void UnapplyEffect(float& target, const PropertyEffectFloat& effect) { target = effect.Unapply(target); }
void ApplyEffect(bool& target, const PropertyEffectBool& effect) { target = effect.Apply(target); }
void UnapplyEffect(bool& target, const PropertyEffectBool& effect) { target = effect.Unapply(target); }

}  // namespace Orvane::PropertyEffectExtentions
