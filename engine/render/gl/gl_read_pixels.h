#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace Engine {

class RenderTexture;

/// The colour of a framebuffer's rectangle at (0, 0) of `size` as RGBA8 bytes, bottom row first
/// (what image files and screenshots take); framebuffer 0 is the screen. Empty without a current
/// GL context or for an empty size.
std::vector<std::uint8_t> GlReadPixels(Vector2Int size, unsigned framebuffer = 0);
/// The whole of a render texture the same way (created first if needed).
std::vector<std::uint8_t> GlReadPixels(RenderTexture& texture);

}  // namespace Engine
