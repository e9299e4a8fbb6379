/*
 * Converts colours to hex text and combines them channel by channel. Interpolation hands each
 * channel to the scalar Lerp, which does the clamping of t, while the products leave their results
 * unclamped, so channels may leave [0, 1] until ToHex turns them into bytes.
 */
#include "engine/math/color.h"

#include <cmath>
#include <initializer_list>

#include "engine/math/vector_math.h"

namespace Engine {
namespace {

// NaN and out-of-range channels map to the nearest byte instead of an undefined conversion.
int ToByte(float channel) {
  // Negated because a comparison with NaN is false, which sends NaN here rather than into lround.
  if (!(channel > 0.0f)) {
    return 0;
  }
  if (channel >= 1.0f) {
    return 255;
  }
  return static_cast<int>(std::lround(channel * 255.0f));
}

}  // namespace

std::string Color::ToHex() const {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string text;
  for (float channel : {r, g, b, a}) {
    int byte = ToByte(channel);
    // High nibble first: a channel of 0.5 rounds from 127.5 to 128 and prints as "80".
    text += Digits[byte >> 4];
    text += Digits[byte & 15];
  }
  return text;
}

Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

bool NearlyEqual(Color a, Color b, float tolerance) {
  // A NaN channel fails its comparison, so such a colour is not nearly equal even to itself.
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color operator*(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a * factor}; }
Color operator*(float factor, Color c) { return c * factor; }

}  // namespace Engine
