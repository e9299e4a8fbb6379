#pragma once

// An axis-aligned box given by its centre and half-size. All tests include the faces.

#include "engine/math/vector.h"

namespace Engine {

struct Bounds {
  Vector3 Center{0, 0, 0};
  Vector3 Extents{0, 0, 0};

  /// The smallest box holding both corners, in any order.
  static Bounds FromMinMax(Vector3 min, Vector3 max);
  /// A negative size component counts as its absolute value.
  static Bounds FromCenterSize(Vector3 center, Vector3 size);

  Vector3 Min() const { return Center - Extents; }
  Vector3 Max() const { return Center + Extents; }
  Vector3 Size() const { return Extents * 2.0f; }

  bool Contains(Vector3 point) const;
  /// Grows the box just enough to hold point (or other).
  void Encapsulate(Vector3 point);
  void Encapsulate(const Bounds& other);
  bool Intersects(const Bounds& other) const;
  /// The point of the box nearest to point; point itself when it lies inside.
  Vector3 ClosestPoint(Vector3 point) const;
  /// Squared distance from point to the box; 0 inside.
  float SqrDistance(Vector3 point) const;

  friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace Engine
