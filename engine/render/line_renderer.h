#pragma once

#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/renderer.h"

namespace Engine {

/// A polyline through its points, drawn with a width and a colour that run from the first point to
/// the last. Points are in world space, or in the object's local space when UseWorldSpace is off.
class LineRenderer : public Renderer {
 public:
  int PositionCount() const { return static_cast<int>(_positions.size()); }
  /// Keeps the first points, adds new ones at the origin. A negative count throws ArgumentOutOfRangeError.
  void SetPositionCount(int count);
  /// Throws ArgumentOutOfRangeError outside [0, PositionCount).
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, Vector3 position);
  std::span<const Vector3> Positions() const { return _positions; }
  /// Replaces every point; the count becomes the number given.
  void SetPositions(std::span<const Vector3> positions);

  float StartWidth() const { return _startWidth; }
  void SetStartWidth(float width) { _startWidth = width; }
  float EndWidth() const { return _endWidth; }
  void SetEndWidth(float width) { _endWidth = width; }
  Color StartColor() const { return _startColor; }
  void SetStartColor(Color color) { _startColor = color; }
  Color EndColor() const { return _endColor; }
  void SetEndColor(Color color) { _endColor = color; }
  bool UseWorldSpace() const { return _useWorldSpace; }
  void SetUseWorldSpace(bool useWorldSpace) { _useWorldSpace = useWorldSpace; }

 private:
  std::size_t CheckedIndex(int index) const;

  std::vector<Vector3> _positions;
  float _startWidth = 0.1f;
  float _endWidth = 0.1f;
  Color _startColor = Color::White();
  Color _endColor = Color::White();
  bool _useWorldSpace = true;
};

}  // namespace Engine
