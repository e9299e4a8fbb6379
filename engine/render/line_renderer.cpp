/*
 * Stores the points of a line, with single-point reads and writes sharing one bounds check that
 * runs before the vector is indexed.
 */
#include "engine/render/line_renderer.h"

#include <string>

#include "engine/core/errors.h"

namespace Engine {

void LineRenderer::SetPositionCount(int count) {
  if (count < 0) throw ArgumentOutOfRangeError("A line renderer cannot have a negative number of points.");
  // Growing from 2 to 4 keeps points 0 and 1 and adds two zeros; shrinking drops points from the
  // end.
  _positions.resize(static_cast<std::size_t>(count), Vector3(0, 0, 0));
}

Vector3 LineRenderer::GetPosition(int index) const { return _positions[CheckedIndex(index)]; }

void LineRenderer::SetPosition(int index, Vector3 position) { _positions[CheckedIndex(index)] = position; }

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
  _positions.assign(positions.begin(), positions.end());
}

// Negative values are rejected before the cast, which would turn them into huge indices.
std::size_t LineRenderer::CheckedIndex(int index) const {
  if (index < 0 || index >= PositionCount()) {
    throw ArgumentOutOfRangeError("Point " + std::to_string(index) + " is outside the line renderer's " +
                                  std::to_string(PositionCount()) + " points.");
  }
  return static_cast<std::size_t>(index);
}

}  // namespace Engine
