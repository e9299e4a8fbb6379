/*
 * Computes both exponentials up front; a positive startSeconds begins partway down the curve, and
 * the time constant must not be zero.
 */
#include "content/sounds/exponential_decay.h"

#include <cmath>

#include "content/sounds/sound_shaping.h"

namespace Content::Sounds {

ExponentialDecay::ExponentialDecay(double timeConstantSeconds, double startSeconds)
    : _value(std::exp(-startSeconds / timeConstantSeconds)),
      _factor(std::exp(-1.0 / (timeConstantSeconds * SampleRate))) {}

}  // namespace Content::Sounds
