#pragma once

// An 8-bit RGBA colour, the texel type of textures. Four bytes in r, g, b, a order, so that an
// array of them is an RGBA byte image.

#include <cstdint>

#include "engine/math/color.h"

namespace Engine {

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  /// Each channel clamped to [0, 1] and rounded to the nearest byte.
  static Color32 FromColor(Color color);
  Color ToColor() const { return Color::FromBytes(r, g, b, a); }

  friend bool operator==(const Color32&, const Color32&) = default;
};

static_assert(sizeof(Color32) == 4, "textures hand arrays of Color32 to the GPU as RGBA bytes");

}  // namespace Engine
