#pragma once

#include <vector>

namespace Engine {

/// A number of particles emitted at once, at a time within each emission cycle.
struct ParticleBurst {
  /// Seconds from the start of the cycle; a burst at or after the cycle's end never fires.
  float Time = 0;
  int Count = 0;
};

/// How many particles a playing system emits: a steady rate plus bursts, each cycle.
struct ParticleEmissionModule {
  bool Enabled = true;
  /// Particles per second, spread evenly over the cycle.
  float RateOverTime = 10;
  std::vector<ParticleBurst> Bursts;
};

}  // namespace Engine
