#pragma once

// Blits and raw copies between engine textures on the GPU. The blit shaders map destination
// texels to source texels with the same integer arithmetic as the CPU blits, so both sides agree.
// Every function needs a current context and restores the GL state it changes.

#include "engine/math/vector.h"
#include "engine/render/texture_blit_shader.h"
#include "engine/render/texture_sampling.h"

namespace Engine::Gl {

/// Draws `shader` over the whole of the framebuffer (destinationSize texels) with the source texture
/// (sourceSize texels) stretched over it, read with `filter`.
void BlitTexture(unsigned sourceTexture, Vector2Int sourceSize, TextureFilterMode filter,
                 unsigned destinationFramebuffer, Vector2Int destinationSize, BlitShader shader);

/// Copies the size block at `from` of the source texture to `to` in the destination texture, texel
/// for texel. The two textures must differ.
void CopyTextureRegion(unsigned sourceTexture, Vector2Int from, Vector2Int size, unsigned destinationTexture,
                       Vector2Int to);

}  // namespace Engine::Gl
