#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// The built-in shaders a blit can run through, the same on the GPU and the CPU:
/// "Blit/Copy" scales the source over the destination with the source's filter; "Blit/AlphaBlend"
/// lays the scaled source over what the destination holds (straight alpha); "Blit/Blur" writes the
/// 3x3 box average of the source texels around the one each destination texel maps to (edges
/// clamped).
enum class BlitShader { Copy, AlphaBlend, Blur };

/// The built-in blit shader of that name, or nothing.
std::optional<BlitShader> FindBlitShader(std::string_view name);

}  // namespace Engine
