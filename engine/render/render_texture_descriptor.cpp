/*
 * Checks size, then depth bits, then sample count, and throws at the first failure, so a
 * description with several faults reports only one.
 */
#include "engine/render/render_texture_descriptor.h"

#include <string>

#include "engine/core/errors.h"
#include "engine/render/texture.h"

namespace Engine {

void RequireValidDescriptor(const RenderTextureDescriptor& descriptor) {
  RequireTextureSize({descriptor.Width, descriptor.Height});
  if (descriptor.DepthBits != 0 && descriptor.DepthBits != 16 && descriptor.DepthBits != 24) {
    throw ArgumentOutOfRangeError("A render texture's depth buffer has 0, 16 or 24 bits, not " +
                                  std::to_string(descriptor.DepthBits) + ".");
  }
  // Zero samples are refused as well as counts above one.
  if (descriptor.MsaaSamples != 1) {
    throw ArgumentOutOfRangeError("Render textures take one sample per texel, not " +
                                  std::to_string(descriptor.MsaaSamples) + ".");
  }
}

}  // namespace Engine
