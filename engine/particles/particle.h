#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Engine {

/// One live particle of a particle system, in world space. `Size` and `Color` are what is drawn now;
/// the start values are what the particle was born with, so that the over-lifetime settings can
/// scale them.
struct Particle {
  Vector3 Position{0, 0, 0};
  /// World units per second.
  Vector3 Velocity{0, 0, 0};
  float Size = 1;
  Engine::Color Color = Engine::Color::White();
  /// Seconds since birth; the particle dies once it reaches `Lifetime`.
  float Age = 0;
  float Lifetime = 1;
  float StartSize = 1;
  Engine::Color StartColor = Engine::Color::White();

  /// Age as a fraction of the lifetime, in [0, 1].
  float NormalizedAge() const;
};

}  // namespace Engine
