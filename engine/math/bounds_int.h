#pragma once

// An axis-aligned box of integer cells: the corner cell `Position` and the number of cells `Size`
// along each axis. It covers the cells from Position up to, not including, Position + Size.

#include "engine/math/vector.h"

namespace Engine {

struct BoundsInt {
  Vector3Int Position{0, 0, 0};
  Vector3Int Size{0, 0, 0};

  Vector3Int Min() const { return Position; }
  /// One past the last cell on each axis.
  Vector3Int Max() const { return Position + Size; }
  /// The box's centre in cell units: Position plus half of Size.
  Vector3 Center() const { return Vector3(Position) + Vector3(Size) * 0.5f; }
  bool Contains(Vector3Int cell) const {
    return cell.x >= Position.x && cell.y >= Position.y && cell.z >= Position.z && cell.x < Max().x &&
           cell.y < Max().y && cell.z < Max().z;
  }

  friend bool operator==(const BoundsInt&, const BoundsInt&) = default;
};

}  // namespace Engine
