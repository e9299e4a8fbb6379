/*
 * Computes a particle's age fraction; a lifetime of zero or less counts as fully aged.
 */
#include "engine/particles/particle.h"

#include <algorithm>

namespace Engine {

float Particle::NormalizedAge() const { return Lifetime > 0 ? std::clamp(Age / Lifetime, 0.0f, 1.0f) : 1.0f; }

}  // namespace Engine
