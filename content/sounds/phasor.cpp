/*
 * Sets up a rotating unit vector, so the trigonometric functions run once per phasor.
 */
#include "content/sounds/phasor.h"

#include <cmath>
#include <numbers>

#include "content/sounds/sound_shaping.h"

namespace Content::Sounds {

Phasor::Phasor(double startRadians, double stepRadians)
    : _sin(std::sin(startRadians)),
      _cos(std::cos(startRadians)),
      _stepSin(std::sin(stepRadians)),
      _stepCos(std::cos(stepRadians)) {}

Phasor Phasor::AtFrequency(double hertz, double startRadians) {
  // At 48000 samples a second, 12000 Hz gives a step of π/2.
  return Phasor(startRadians, 2.0 * std::numbers::pi * hertz / SampleRate);
}

}  // namespace Content::Sounds
