#pragma once

#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/bounds_int.h"
#include "engine/math/vector.h"
#include "engine/render/tile.h"
#include "engine/scene/component.h"

namespace Engine {

/// Cells of a 2D grid, each showing a tile. The bounds (`Origin`, `Size`) grow to take in every
/// cell given a tile and shrink only with CompressBounds, so cleared cells may stay inside them.
/// Cells are laid out by the Grid on a parent, if any, else one unit per cell.
class Tilemap : public Component {
 public:
  /// Puts the tile in the cell; null clears the cell.
  void SetTile(Vector3Int cell, Tile* tile);
  /// The cell's tile, or null.
  Tile* GetTile(Vector3Int cell) const;
  /// The sprite of the cell's tile, or null.
  Sprite* GetSprite(Vector3Int cell) const;
  bool HasTile(Vector3Int cell) const { return GetTile(cell) != nullptr; }

  /// The lowest cell of the bounds.
  Vector3Int Origin() const { return _bounds.Position; }
  /// The number of cells the bounds cover on each axis.
  Vector3Int Size() const { return _bounds.Size; }
  BoundsInt CellBounds() const { return _bounds; }
  /// Shrinks (or grows) the bounds to just the cells that hold a tile; empty bounds at the origin
  /// when none do.
  void CompressBounds();

  /// The cells holding a tile, ordered by z, then y, then x.
  std::vector<Vector3Int> UsedCells() const;
  /// The local position of a cell's lower-left corner, by the parent Grid's cell size.
  Vector3 CellToLocal(Vector3Int cell) const;

 private:
  /// Orders cells by z, then y, then x.
  struct CellOrder {
    bool operator()(const Vector3Int& a, const Vector3Int& b) const;
  };

  static BoundsInt Enclose(const BoundsInt& bounds, Vector3Int cell);

  std::map<Vector3Int, Ref<Tile>, CellOrder> _cells;
  BoundsInt _bounds;
};

}  // namespace Engine
