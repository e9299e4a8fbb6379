#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {

/// The cell layout shared by the tilemaps below it: cells of `CellSize` world units (local to
/// the grid's object), cell (0, 0) starting at the origin.
class Grid : public Component {
 public:
  Vector3 CellSize() const { return _cellSize; }
  void SetCellSize(Vector3 size) { _cellSize = size; }

  /// The local position of a cell's lower-left corner.
  Vector3 CellToLocal(Vector3Int cell) const { return Vector3(cell) * _cellSize; }

 private:
  Vector3 _cellSize{1, 1, 0};
};

}  // namespace Engine
