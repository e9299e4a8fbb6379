/*
 * Draws one random birth place and start direction in local space. `Sample` picks a helper by the
 * module's type, and the helpers take their random values from the shared generator, so changing
 * how many they draw shifts every later value of a seeded run.
 */
#include "engine/particles/particle_shape_module.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/math/vector_math.h"

namespace Engine {
namespace {

constexpr Vector3 Forward{0, 0, 1};

ParticleShapeModule::Emission SampleCone(float angleDegrees, float radius) {
  const Vector2 disc = Random::InsideUnitCircle();
  const float spread = glm::radians(angleDegrees) * Magnitude(disc);
  const Vector2 outward = Normalized(disc);
  // One disc point sets both place and tilt: with an angle of 25 and a point halfway out, the
  // particle starts at half the radius, tilted 12.5 degrees outwards.
  const Vector3 direction = Forward * std::cos(spread) + Vector3(outward, 0) * std::sin(spread);
  return {Vector3(disc * radius, 0), Normalized(direction)};
}

ParticleShapeModule::Emission SampleSphere(float radius) {
  const Vector3 point = Random::InsideUnitSphere();
  const Vector3 outward = Normalized(point);
  // The exact centre has no outward direction, so forward stands in.
  return {point * radius, outward == Vector3(0, 0, 0) ? Forward : outward};
}

ParticleShapeModule::Emission SampleBox(Vector3 size) {
  const Vector3 point{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)};
  return {Scale(point, size), Forward};
}

}  // namespace

ParticleShapeModule::Emission ParticleShapeModule::Sample() const {
  if (!Enabled) return {};
  switch (Type) {
    case ParticleShapeType::Cone:
      return SampleCone(Angle, Radius);
    case ParticleShapeType::Sphere:
      return SampleSphere(Radius);
    case ParticleShapeType::Box:
      return SampleBox(BoxSize);
  }
  // Reached only when the type holds a value outside the enum.
  return {};
}

}  // namespace Engine
