/*
 * Keeps an editable copy of the texels in `_pixels`, apart from the device image. Setting pixels
 * or filling touches that copy alone, and Apply then writes the whole of it to the device. Call
 * Apply once after a batch of edits, since each call replaces every texel.
 */
#include "engine/render/texture_2d.h"

#include <algorithm>
#include <utility>

#include "engine/core/errors.h"

namespace Engine {

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain, std::string name)
    : Texture(std::move(name), {width, height}, format),
      _mipChain(mipChain),
      _pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
  // Runs in the body, once `_mipChain` and `_pixels` are set: creating the GPU image asks the
  // virtual HasMipChain, which would still give the base answer inside Texture's constructor.
  AllocateImage(_pixels);
}

Color Texture2D::GetPixel(int x, int y) const { return _pixels[Index(x, y)].ToColor(); }

void Texture2D::SetPixel(int x, int y, Color color) { _pixels[Index(x, y)] = Color32::FromColor(color); }

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
  if (pixels.size() != _pixels.size()) {
    throw ArgumentOutOfRangeError("Texture2D.SetPixels32 needs " + std::to_string(_pixels.size()) + " texels, not " +
                                  std::to_string(pixels.size()) + ".");
  }
  std::copy(pixels.begin(), pixels.end(), _pixels.begin());
}

void Texture2D::Fill(Color32 color) { std::fill(_pixels.begin(), _pixels.end(), color); }

void Texture2D::Apply() { WriteImage(_pixels); }

std::size_t Texture2D::Index(int x, int y) const {
  // Negative values must be caught before the casts below turn them into huge unsigned ones.
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
    throw ArgumentOutOfRangeError("Texel (" + std::to_string(x) + ", " + std::to_string(y) + ") lies outside the " +
                                  std::to_string(Width()) + " x " + std::to_string(Height()) + " texture.");
  }
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(Width()) + static_cast<std::size_t>(x);
}

}  // namespace Engine
