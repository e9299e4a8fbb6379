#pragma once

#include <cstdint>

namespace Engine {

/// How a texture is read between texel centres.
enum class TextureFilterMode : std::int32_t {
  /// The nearest texel.
  Point = 0,
  /// A blend of the four nearest texels.
  Bilinear = 1,
};

/// How a texture is read outside [0, 1] when drawn.
enum class TextureWrapMode : std::int32_t {
  Clamp = 0,
  Repeat = 1,
};

}  // namespace Engine
