#pragma once

#include <initializer_list>
#include <vector>

namespace Engine {

/// How a curve moves between two keys.
enum class CurveInterpolation { Linear, Constant };

struct Keyframe {
  float Time = 0;
  float Value = 0;
};

/// A keyframed float over time in seconds. Between keys the value moves in a straight line, or
/// with `Constant` holds the earlier key's value; before the first key and after the last it holds
/// the end values. An empty curve reads 0.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// Keys in any order; non-finite times or values throw ArgumentOutOfRangeError.
  AnimationCurve(std::initializer_list<Keyframe> keys, CurveInterpolation interpolation = CurveInterpolation::Linear);

  /// A straight line from one key to another.
  static AnimationCurve Line(float startTime, float startValue, float endTime, float endValue);

  /// Inserts a key in time order; a key at a time already keyed replaces that key's value.
  void AddKey(float time, float value);
  const std::vector<Keyframe>& Keys() const { return _keys; }
  bool IsEmpty() const { return _keys.empty(); }

  CurveInterpolation Interpolation() const { return _interpolation; }
  void SetInterpolation(CurveInterpolation interpolation) { _interpolation = interpolation; }

  float Evaluate(float time) const;

 private:
  std::vector<Keyframe> _keys;
  CurveInterpolation _interpolation = CurveInterpolation::Linear;
};

}  // namespace Engine
