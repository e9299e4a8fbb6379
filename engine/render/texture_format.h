#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// How a texture stores its texels. Both formats hold four 8-bit channels and read back as Color32;
/// the format still matters where texels move raw, which needs the same format on both sides.
enum class TextureFormat : std::int32_t {
  ARGB32 = 0,
  RGBA32 = 1,
};

std::string_view TextureFormatName(TextureFormat format);

}  // namespace Engine
