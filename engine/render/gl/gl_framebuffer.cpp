/*
 * Builds framebuffer objects around a colour texture, either made here or handed in, with an
 * optional depth renderbuffer. Both constructors save the current bindings, settle the colour
 * texture, then let Build create and attach the rest; leaving the constructor puts the bindings
 * back. The destructor deletes the colour texture only if it was made here, and nothing at all
 * once the context is gone.
 */
#include "engine/render/gl/gl_framebuffer.h"

#include <epoxy/gl.h>

namespace Engine {
namespace {

/// The GL names a framebuffer's making binds, put back when it is made.
class BindingScope {
 public:
  // Covers just the three bindings the constructors change; the read framebuffer needs no saving
  // because Build binds GL_DRAW_FRAMEBUFFER alone.
  BindingScope() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_framebuffer);
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &_renderbuffer);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &_texture);
  }
  ~BindingScope() {
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(_texture));
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(_renderbuffer));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(_framebuffer));
  }
  BindingScope(const BindingScope&) = delete;
  BindingScope& operator=(const BindingScope&) = delete;

 private:
  GLint _framebuffer = 0;
  GLint _renderbuffer = 0;
  GLint _texture = 0;
};

GLuint MakeHdrColorTexture(Vector2Int size) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, size.x, size.y, 0, GL_RGBA, GL_FLOAT, nullptr);
  // Only level 0 exists, so the default mipmapped minifying filter would leave the texture
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace

// Each axis is raised to at least 1, so a 0 x 720 request becomes 1 x 720.
GlFramebuffer::GlFramebuffer(Vector2Int size, bool withDepthStencil)
    : _size(glm::max(size, Vector2Int(1))), _ownsColor(true) {
  const BindingScope bindings;
  _color = MakeHdrColorTexture(_size);
  Build(withDepthStencil ? GlDepthBuffer::Depth24Stencil8 : GlDepthBuffer::None);
}

GlFramebuffer::GlFramebuffer(unsigned colorTexture, Vector2Int size, GlDepthBuffer depth)
    : _size(glm::max(size, Vector2Int(1))), _ownsColor(false), _color(colorTexture) {
  const BindingScope bindings;
  Build(depth);
}

GlFramebuffer::~GlFramebuffer() {
  if (!_stamp.IsLive()) return;
  glDeleteFramebuffers(1, &_framebuffer);
  if (_depth != 0) glDeleteRenderbuffers(1, &_depth);
  if (_ownsColor) glDeleteTextures(1, &_color);
}

void GlFramebuffer::Build(GlDepthBuffer depth) {
  glGenFramebuffers(1, &_framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
  // _depth stays 0 here, which tells the destructor there is no renderbuffer to delete.
  if (depth == GlDepthBuffer::None) return;
  const bool withStencil = depth == GlDepthBuffer::Depth24Stencil8;
  glGenRenderbuffers(1, &_depth);
  glBindRenderbuffer(GL_RENDERBUFFER, _depth);
  glRenderbufferStorage(GL_RENDERBUFFER, withStencil ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT16, _size.x, _size.y);
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, withStencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                            GL_RENDERBUFFER, _depth);
}

void GlFramebuffer::Bind() const {
  // GL_FRAMEBUFFER sets the read binding as well as the draw one, and neither is restored
  // afterwards.
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, _size.x, _size.y);
}

}  // namespace Engine
