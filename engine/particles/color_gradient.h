#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/color.h"

namespace Engine {

struct ColorKey {
  /// Position on the gradient, nominally 0–1.
  float Time = 0;
  Engine::Color Color = Engine::Color::White();
};

/// Colours keyed over a 0–1 range (such as a particle's normalized age). Between keys the colour
/// moves in a straight line; before the first key and after the last it holds the end colours.
/// An empty gradient reads white, so that tinting with it changes nothing.
class ColorGradient {
 public:
  ColorGradient() = default;
  /// Keys in any order; non-finite times throw ArgumentOutOfRangeError.
  ColorGradient(std::initializer_list<ColorKey> keys);

  /// Inserts a key in time order; a key at a time already keyed replaces that key's colour.
  void AddKey(float time, Color color);
  const std::vector<ColorKey>& Keys() const { return _keys; }

  Color Evaluate(float time) const;

 private:
  std::vector<ColorKey> _keys;
};

}  // namespace Engine
