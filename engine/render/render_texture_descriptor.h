#pragma once

#include <cstdint>

#include "engine/render/texture_format.h"

namespace Engine {

/// Everything that describes a render texture; temporary render textures are shared out by equal
/// descriptions.
struct RenderTextureDescriptor {
  int Width = 0;
  int Height = 0;
  TextureFormat Format = TextureFormat::ARGB32;
  /// 0 (no depth buffer), 16 or 24.
  int DepthBits = 0;
  /// Samples per texel; only 1 (no multisampling) is supported.
  int MsaaSamples = 1;
  /// Usage bits chosen by the code that asks for the texture; they keep temporaries of different
  /// uses apart and mean nothing to the texture itself.
  std::uint32_t Flags = 0;

  friend bool operator==(const RenderTextureDescriptor&, const RenderTextureDescriptor&) = default;
};

/// Throws ArgumentOutOfRangeError for a size outside [1, Texture::MaxSize], depth bits other than
/// 0, 16 or 24, or a sample count other than 1.
void RequireValidDescriptor(const RenderTextureDescriptor& descriptor);

}  // namespace Engine
