/*
 * Wraps an engine texture in a framebuffer and later deletes it, putting the caller's draw
 * framebuffer and renderbuffer bindings back after creation. Creation stamps the object with the
 * current context generation, and deletion trusts the GL names only while that stamp still
 * matches.
 */
#include "engine/render/gl/gl_texture_framebuffer.h"

#include <epoxy/gl.h>

#include "engine/platform/gl_window.h"

namespace Engine::Gl {

bool FramebufferObject::IsLive() const {
  return Name != 0 && GlWindow::Current() != nullptr && Generation == GlWindow::ContextGeneration();
}

FramebufferObject CreateFramebuffer(const TextureObject& color, Vector2Int size, int depthBits) {
  FramebufferObject framebuffer{0, 0, GlWindow::ContextGeneration()};
  GLint previousFramebuffer = 0;
  GLint previousRenderbuffer = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousFramebuffer);
  glGetIntegerv(GL_RENDERBUFFER_BINDING, &previousRenderbuffer);
  glGenFramebuffers(1, &framebuffer.Name);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Name);
  // Only mip level 0 is attached, so `size` serves the depth storage alone and has to match that
  // level.
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Name, 0);
  if (depthBits > 0) {
    glGenRenderbuffers(1, &framebuffer.DepthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, framebuffer.DepthBuffer);
    // Values above 16 get 24 bits and 1 to 16 get 16 bits, so 8 yields a 16-bit buffer.
    glRenderbufferStorage(GL_RENDERBUFFER, depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, size.x,
                          size.y);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, framebuffer.DepthBuffer);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(previousRenderbuffer));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
  return framebuffer;
}

void DeleteFramebuffer(FramebufferObject& framebuffer) {
  // A newer context may have handed out the same numbers again, so stale names are just cleared.
  if (framebuffer.IsLive()) {
    glDeleteFramebuffers(1, &framebuffer.Name);
    if (framebuffer.DepthBuffer != 0) glDeleteRenderbuffers(1, &framebuffer.DepthBuffer);
  }
  framebuffer = {};
}

}  // namespace Engine::Gl
