/*
 * Cuts a polygon outline into triangles by ear clipping. TriangulatePolygon tidies the corners,
 * turns away outlines without area and hands the rest to an EarClipper, which removes one corner
 * at a time until three are left. Every step after CleanOutline relies on the counter-clockwise
 * order it sets, because only then does a positive cross product mean a convex corner.
 */
#include "engine/physics2d/polygon_triangulation.h"

#include <algorithm>
#include <cstddef>

namespace Engine {
namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Shoelace sum: twice the signed area, positive for counter-clockwise corners. The unit square
// (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2.
float DoubleArea(const std::vector<Vector2>& outline) {
  float area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  return area;
}

/// The outline without repeated neighbours, counter-clockwise.
std::vector<Vector2> CleanOutline(std::span<const Vector2> outline) {
  std::vector<Vector2> corners;
  for (Vector2 corner : outline) {
    if (corners.empty() || corners.back() != corner) corners.push_back(corner);
  }
  while (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
  if (DoubleArea(corners) < 0) std::reverse(corners.begin(), corners.end());
  return corners;
}

/// Inside or on the edges of the counter-clockwise triangle abc.
bool InTriangle(Vector2 q, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(b - a, q - a) >= 0 && Cross(c - b, q - b) >= 0 && Cross(a - c, q - c) >= 0;
}

class EarClipper {
 public:
  explicit EarClipper(std::vector<Vector2> corners) : _corners(std::move(corners)) {}

  std::vector<Triangle2D> Run() {
    while (_corners.size() > 3) {
      // The loose pass runs only when the strict one finds nothing. Each success removes exactly
      // one corner, so the loop ends.
      if (!ClipOne(true) && !ClipOne(false)) break;
    }
    if (_corners.size() == 3 && Turn(1) > 0) _triangles.push_back({_corners[0], _corners[1], _corners[2]});
    return std::move(_triangles);
  }

 private:
  Vector2 At(std::size_t k) const { return _corners[k % _corners.size()]; }
  // Adding the size before subtracting keeps the unsigned index from wrapping at k = 0: with 5
  // corners it reads corner 4.
  Vector2 Previous(std::size_t k) const { return At(k + _corners.size() - 1); }
  float Turn(std::size_t k) const { return Cross(At(k) - Previous(k), At(k + 1) - At(k)); }

  bool IsEar(std::size_t k) const {
    const Vector2 a = Previous(k), b = At(k), c = At(k + 1);
    for (Vector2 q : _corners) {
      // Corners are compared by position, so another corner at the same spot as a, b or c does not
      // block the ear.
      if (q != a && q != b && q != c && InTriangle(q, a, b, c)) return false;
    }
    return true;
  }

  /// Removes one corner: a collinear one or a proper ear (strict), else any convex corner (the
  /// way out for self-crossing outlines). False when nothing could be removed.
  bool ClipOne(bool strict) {
    for (std::size_t k = 0; k < _corners.size(); ++k) {
      const float turn = Turn(k);
      if (turn == 0) {
        // A collinear corner spans no area, so it goes without leaving a triangle.
        Erase(k);
        return true;
      }
      if (turn < 0 || (strict && !IsEar(k))) continue;
      _triangles.push_back({Previous(k), At(k), At(k + 1)});
      Erase(k);
      return true;
    }
    return false;
  }

  void Erase(std::size_t k) { _corners.erase(_corners.begin() + static_cast<std::ptrdiff_t>(k)); }

  std::vector<Vector2> _corners;
  std::vector<Triangle2D> _triangles;
};

}  // namespace

std::vector<Triangle2D> TriangulatePolygon(std::span<const Vector2> outline) {
  std::vector<Vector2> corners = CleanOutline(outline);
  if (corners.size() < 3 || DoubleArea(corners) == 0) return {};
  return EarClipper(std::move(corners)).Run();
}

}  // namespace Engine
