#pragma once

#include "engine/math/vector.h"
#include "engine/render/gl/gl_context_stamp.h"

namespace Engine {

/// An off-screen HDR colour target (half-float RGBA, bilinear, clamped), optionally with a
/// depth-stencil buffer, owned by this object. Made only while a context is current.
class GlFramebuffer {
 public:
  GlFramebuffer(Vector2Int size, bool withDepthStencil);
  ~GlFramebuffer();
  GlFramebuffer(const GlFramebuffer&) = delete;
  GlFramebuffer& operator=(const GlFramebuffer&) = delete;

  Vector2Int Size() const { return _size; }
  bool HasDepthStencil() const { return _depthStencil != 0; }
  unsigned FramebufferName() const { return _framebuffer; }
  unsigned ColorTextureName() const { return _color; }
  /// Binds it for drawing, with the viewport covering all of it.
  void Bind() const;

 private:
  GlContextStamp _stamp;
  Vector2Int _size;
  unsigned _framebuffer = 0;
  unsigned _color = 0;
  unsigned _depthStencil = 0;
};

}  // namespace Engine
