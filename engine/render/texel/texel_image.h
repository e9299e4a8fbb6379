#pragma once

// The CPU side of texture images: a block of texels, bottom row first.

#include <cstddef>
#include <vector>

#include "engine/math/color32.h"

namespace Engine::Texel {

struct Image {
  int Width = 0;
  int Height = 0;
  std::vector<Color32> Texels;

  Image() = default;
  /// Every texel transparent black.
  Image(int width, int height);

  Color32& At(int x, int y) { return Texels[Index(x, y)]; }
  const Color32& At(int x, int y) const { return Texels[Index(x, y)]; }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x);
  }
};

/// Raw copy of the width x height block at (srcX, srcY) of source to (dstX, dstY) of destination.
/// The caller has checked that both blocks lie inside their images.
void CopyRegion(const Image& source, int srcX, int srcY, int width, int height, Image& destination, int dstX, int dstY);

}  // namespace Engine::Texel
