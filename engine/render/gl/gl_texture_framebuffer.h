#pragma once

// Framebuffer objects that draw into an engine texture, with an optional depth buffer. Like
// texture objects they remember their context generation and are forgotten, not deleted, once
// that context is gone. Every function here needs a current context.

#include "engine/math/vector.h"
#include "engine/render/gl/gl_texture.h"

namespace Engine::Gl {

struct FramebufferObject {
  unsigned Name = 0;
  unsigned DepthBuffer = 0;
  unsigned Generation = 0;

  bool IsLive() const;
};

/// A framebuffer whose colour is `color` (size x texels) and, when `depthBits` is 16 or 24, with a
/// depth buffer of that precision.
FramebufferObject CreateFramebuffer(const TextureObject& color, Vector2Int size, int depthBits);
void DeleteFramebuffer(FramebufferObject& framebuffer);

}  // namespace Engine::Gl
