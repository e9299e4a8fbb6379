/*
 * Builds images as one flat vector of rows, and copies rectangular blocks between two of them row
 * by row. Each image's own width gives its row stride, so the two may differ in size.
 */
#include "engine/render/texel/texel_image.h"

#include <algorithm>

namespace Engine::Texel {
namespace {

// In an image 4 texels wide, texel (1, 2) sits at 2 * 4 + 1 = 9.
std::ptrdiff_t Offset(const Image& image, int x, int y) { return static_cast<std::ptrdiff_t>(y) * image.Width + x; }

}  // namespace

Image::Image(int width, int height)
    : Width(width), Height(height), Texels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

void CopyRegion(const Image& source, int srcX, int srcY, int width, int height, Image& destination, int dstX,
                int dstY) {
  if (width <= 0 || height <= 0) return;
  for (int row = 0; row < height; ++row) {
    const auto from = source.Texels.begin() + Offset(source, srcX, srcY + row);
    std::copy(from, from + width, destination.Texels.begin() + Offset(destination, dstX, dstY + row));
  }
}

}  // namespace Engine::Texel
