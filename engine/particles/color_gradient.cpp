/*
 * Keeps colour keys sorted by time, without duplicates, and blends between the two neighbours of a
 * requested time. Evaluate's binary search and division both depend on that order, which AddKey
 * maintains.
 */
#include "engine/particles/color_gradient.h"

#include <algorithm>
#include <cmath>

#include "engine/core/errors.h"

namespace Engine {

ColorGradient::ColorGradient(std::initializer_list<ColorKey> keys) {
  for (const ColorKey& key : keys) AddKey(key.Time, key.Color);
}

void ColorGradient::AddKey(float time, Color color) {
  // A NaN time has no place in the order and would break the binary searches.
  if (!std::isfinite(time)) throw ArgumentOutOfRangeError("A gradient key needs a finite time.");
  const auto place = std::ranges::lower_bound(_keys, time, {}, &ColorKey::Time);
  if (place != _keys.end() && place->Time == time) {
    place->Color = color;
    return;
  }
  _keys.insert(place, ColorKey{time, color});
}

Color ColorGradient::Evaluate(float time) const {
  if (_keys.empty()) return Color::White();
  // The negated test also gives a NaN time the first colour.
  if (!(time > _keys.front().Time)) return _keys.front().Color;
  if (time >= _keys.back().Time) return _keys.back().Color;
  // Time now lies strictly inside the range, so both neighbours exist and their times differ: 0.2
  // between keys at 0 and 0.5 blends by 0.4.
  const auto after = std::ranges::upper_bound(_keys, time, {}, &ColorKey::Time);
  const auto before = after - 1;
  return Lerp(before->Color, after->Color, (time - before->Time) / (after->Time - before->Time));
}

}  // namespace Engine
