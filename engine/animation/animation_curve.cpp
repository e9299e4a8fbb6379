/*
 * Stores keys sorted by time, no two at the same time, and reads values between them. AddKey keeps
 * that order whatever order keys arrive in, and Evaluate depends on it for its binary search and
 * for dividing by the gap between two keys.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/errors.h"

namespace Engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys, CurveInterpolation interpolation)
    : _interpolation(interpolation) {
  for (const Keyframe& key : keys) AddKey(key.Time, key.Value);
}

AnimationCurve AnimationCurve::Line(float startTime, float startValue, float endTime, float endValue) {
  return AnimationCurve({{startTime, startValue}, {endTime, endValue}});
}

void AnimationCurve::AddKey(float time, float value) {
  if (!std::isfinite(time) || !std::isfinite(value)) {
    throw ArgumentOutOfRangeError("A curve key needs a finite time and value.");
  }
  // Finds the first key not earlier than `time`, which is either the key to overwrite or the place
  // to insert before.
  auto place =
      std::lower_bound(_keys.begin(), _keys.end(), time, [](const Keyframe& key, float t) { return key.Time < t; });
  if (place != _keys.end() && place->Time == time) {
    place->Value = value;
  } else {
    _keys.insert(place, Keyframe{time, value});
  }
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  if (!(time > _keys.front().Time)) return _keys.front().Value;  // also NaN
  if (time >= _keys.back().Time) return _keys.back().Value;
  auto after =
      std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& key) { return t < key.Time; });
  // The end checks above leave a key on both sides. With keys (0, 10) and (2, 20), time 0.5 gives
  // t = 0.25 and the value 12.5.
  const Keyframe& to = *after;
  const Keyframe& from = *(after - 1);
  if (_interpolation == CurveInterpolation::Constant) return from.Value;
  const float t = (time - from.Time) / (to.Time - from.Time);
  return from.Value + (to.Value - from.Value) * t;
}

}  // namespace Engine
