#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// The bytes of a PNG file (8-bit RGBA, not interlaced) of `width` x `height` texels given bottom row
/// first, the file's first row being the image's top. Made quickly rather than small: each row
/// predicted from the one above it, then packed by FastZlibCompress. The caller checks the sizes:
/// `rgbaBottomRowFirst` holds exactly width * height * 4 bytes, both sizes positive.
std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgbaBottomRowFirst);

}  // namespace Engine
