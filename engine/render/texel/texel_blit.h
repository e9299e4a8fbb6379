#pragma once

// Blits on the CPU. They follow the GPU blit shaders step by step (the same texel mapping and the
// same arithmetic), so both give the same texels: exactly for point sampling and copies, within one
// step per channel where filtering or blending rounds.

#include "engine/render/texel/texel_image.h"
#include "engine/render/texture_blit_shader.h"
#include "engine/render/texture_sampling.h"

namespace Engine::Texel {

/// The source texel (along one axis) that destination texel `index` maps to when a source of
/// `sourceSize` texels covers a destination of `destinationSize`: the one under the destination
/// texel's centre.
int PointTexel(int index, int sourceSize, int destinationSize);

/// Runs `shader` over the whole destination with the source stretched over it.
void Blit(const Image& source, TextureFilterMode filter, Image& destination, BlitShader shader);

}  // namespace Engine::Texel
