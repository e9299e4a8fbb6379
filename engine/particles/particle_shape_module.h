#pragma once

#include "engine/math/vector.h"

namespace Engine {

enum class ParticleShapeType {
  /// From a disc of `Radius` across the forward axis, spreading up to `Angle` degrees from it
  /// (the further from the centre, the wider).
  Cone,
  /// From inside a ball of `Radius`, straight outwards.
  Sphere,
  /// From inside a box of `BoxSize` centred on the object, along the forward axis.
  Box,
};

/// Where particles are born and which way they start, in the system's local space (+z is the
/// object's forward axis). Disabled, every particle starts at the object's origin along +z.
struct ParticleShapeModule {
  /// A place and a unit direction, in local space.
  struct Emission {
    Vector3 Position{0, 0, 0};
    Vector3 Direction{0, 0, 1};
  };

  bool Enabled = true;
  ParticleShapeType Type = ParticleShapeType::Cone;
  /// Half-angle of the cone's spread in degrees.
  float Angle = 25;
  float Radius = 1;
  Vector3 BoxSize{1, 1, 1};

  /// A random place and direction for a new particle, from the shared random generator.
  Emission Sample() const;
};

}  // namespace Engine
