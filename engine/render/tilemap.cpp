/*
 * Stores tiles in a map sorted by cell and keeps a box around them as tiles are set. Clearing a
 * cell leaves the box alone; CompressBounds rebuilds it from the cells whose reference still
 * yields a tile.
 */
#include "engine/render/tilemap.h"

#include <algorithm>
#include <tuple>

#include "engine/render/grid.h"

namespace Engine {

bool Tilemap::CellOrder::operator()(const Vector3Int& a, const Vector3Int& b) const {
  return std::tie(a.z, a.y, a.x) < std::tie(b.z, b.y, b.x);
}

void Tilemap::SetTile(Vector3Int cell, Tile* tile) {
  if (tile == nullptr) {
    _cells.erase(cell);
    return;
  }
  _cells[cell] = tile;
  _bounds = Enclose(_bounds, cell);
}

Tile* Tilemap::GetTile(Vector3Int cell) const {
  const auto found = _cells.find(cell);
  return found != _cells.end() ? found->second.Get() : nullptr;
}

Sprite* Tilemap::GetSprite(Vector3Int cell) const {
  const Tile* tile = GetTile(cell);
  return tile != nullptr ? tile->Sprite() : nullptr;
}

void Tilemap::CompressBounds() {
  _bounds = {};
  for (const Vector3Int& cell : UsedCells()) _bounds = Enclose(_bounds, cell);
}

std::vector<Vector3Int> Tilemap::UsedCells() const {
  std::vector<Vector3Int> cells;
  for (const auto& [cell, tile] : _cells) {
    if (tile) cells.push_back(cell);
  }
  return cells;
}

Vector3 Tilemap::CellToLocal(Vector3Int cell) const {
  const Grid* grid = GetComponentInParent<Grid>(true);
  return grid != nullptr ? grid->CellToLocal(cell) : Vector3(cell.x, cell.y, 0);
}

BoundsInt Tilemap::Enclose(const BoundsInt& bounds, Vector3Int cell) {
  // Empty bounds are replaced, not extended; otherwise a first tile at (5, 5, 0) would stretch the
  // box from the origin.
  if (bounds.Size.x <= 0 || bounds.Size.y <= 0 || bounds.Size.z <= 0) return {cell, {1, 1, 1}};
  const Vector3Int low = glm::min(bounds.Min(), cell);
  // The upper corner is exclusive, hence the added one: cells (2, 3, 0) and (4, 3, 0) give low (2,
  // 3, 0), high (5, 4, 1) and size (3, 1, 1).
  const Vector3Int high = glm::max(bounds.Max(), cell + Vector3Int(1, 1, 1));
  return {low, high - low};
}

}  // namespace Engine
