/*
 * Picks start values; a colour uses one random number for all its channels.
 */
#include "engine/particles/min_max_value.h"

#include "engine/core/random.h"

namespace Engine {

float MinMaxFloat::Pick() const { return IsConstant() ? Min : Random::Range(Min, Max); }

Color MinMaxColor::Pick() const { return IsConstant() ? Min : Lerp(Min, Max, Random::Value()); }

}  // namespace Engine
