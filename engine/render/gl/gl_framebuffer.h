#pragma once

#include "engine/math/vector.h"
#include "engine/render/gl/gl_context_stamp.h"

namespace Engine {

/// The depth buffer a framebuffer draws with. Only the depth-stencil one lets sprite masks cut.
enum class GlDepthBuffer { None, Depth16, Depth24Stencil8 };

/// A framebuffer object and its depth buffer, owned by this object, drawing either into a colour
/// texture of its own or into a texture someone else owns. Made only while a context is current;
/// making it leaves the GL bindings as they were.
class GlFramebuffer {
 public:
  /// An off-screen HDR colour target of its own (half-float RGBA, bilinear, clamped).
  GlFramebuffer(Vector2Int size, bool withDepthStencil);
  /// Draws into `colorTexture` (RGBA of `size` texels), which it does not own and which must
  /// outlive it.
  GlFramebuffer(unsigned colorTexture, Vector2Int size, GlDepthBuffer depth);
  ~GlFramebuffer();
  GlFramebuffer(const GlFramebuffer&) = delete;
  GlFramebuffer& operator=(const GlFramebuffer&) = delete;

  /// Whether the context it was made in is still the current one.
  bool IsLive() const { return _stamp.IsLive(); }
  Vector2Int Size() const { return _size; }
  unsigned FramebufferName() const { return _framebuffer; }
  unsigned ColorTextureName() const { return _color; }
  /// Binds it for drawing, with the viewport covering all of it.
  void Bind() const;

 private:
  void Build(GlDepthBuffer depth);

  GlContextStamp _stamp;
  Vector2Int _size;
  bool _ownsColor;
  unsigned _framebuffer = 0;
  unsigned _color = 0;
  unsigned _depth = 0;
};

}  // namespace Engine
