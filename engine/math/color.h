#pragma once

// Linear RGBA colour with float channels, nominally in [0, 1].

#include <cstdint>
#include <string>

namespace Engine {

struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 1, 0, 1}; }
  static constexpr Color Cyan() { return {0, 1, 1, 1}; }
  static constexpr Color Magenta() { return {1, 0, 1, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  /// Channels given as bytes 0-255, as image and content files store them.
  static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  /// "RRGGBBAA" in upper-case hex, each channel clamped to [0, 1] and rounded to a byte.
  std::string ToHex() const;

  friend bool operator==(const Color&, const Color&) = default;
};

/// Channel-wise interpolation with t clamped to [0, 1].
Color Lerp(Color from, Color to, float t);
/// Whether every channel of a and b differs by at most tolerance.
bool NearlyEqual(Color a, Color b, float tolerance = 1.0f / 512.0f);

/// Channel-wise product (tinting), alpha included.
Color operator*(Color a, Color b);
/// Every channel, alpha included, scaled by factor.
Color operator*(Color c, float factor);
Color operator*(float factor, Color c);

}  // namespace Engine
