#pragma once

// The straightforward PNG encoder the shipped one is checked and measured against: the stb writer,
// which tries every filter on each row and packs with its own hash-chain compressor. Compiled as
// static functions into whichever program includes this.

#include <cstdint>
#include <span>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace PngReference {

/// The PNG file of RGBA texels given bottom row first, the file's first row being the top.
inline std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgbaBottomRowFirst) {
  const int rowBytes = width * 4;
  // The last row given is the file's first; a negative stride walks up from it.
  const std::uint8_t* top = rgbaBottomRowFirst.data() + static_cast<std::size_t>(rowBytes) * (height - 1);
  int length = 0;
  unsigned char* encoded = stbi_write_png_to_mem(top, -rowBytes, width, height, 4, &length);
  std::vector<std::uint8_t> file(encoded, encoded + length);
  STBIW_FREE(encoded);
  return file;
}

}  // namespace PngReference
