/*
 * Checks framebuffer objects against a real OpenGL context by asking the driver what was attached
 * and what is bound. A small hidden window supplies the context, and the tests are skipped where
 * none can be made. One test goes through the kinds of depth buffer on a borrowed colour texture;
 * the other checks that construction puts the caller's bindings back.
 */
#include "engine/render/gl/gl_framebuffer.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/gl_window.h"

using namespace Engine;

namespace {

class GlFramebufferTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    _window = GlWindow::Create({.Size = {8, 8}, .Hidden = true, .ForceOffscreen = true}, &error);
    if (!_window) GTEST_SKIP() << "no OpenGL context here: " << error;
  }

  static GLint Integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
  }

  /// Bits of the bound draw framebuffer's attachment, 0 when it has none.
  static GLint AttachmentBits(GLenum attachment, GLenum size) {
    // The type is asked for first, because querying the size of an attachment that does not exist
    // is an OpenGL error.
    GLint type = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE,
                                          &type);
    if (type == GL_NONE) return 0;
    GLint bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment, size, &bits);
    return bits;
  }

 private:
  // Held for the whole test, since the OpenGL calls need its context.
  std::unique_ptr<GlWindow> _window;
};

TEST_F(GlFramebufferTest, DepthBufferIsTheOneAskedForAndTheFramebufferIsComplete) {
  GLuint color = 0;
  glGenTextures(1, &color);
  glBindTexture(GL_TEXTURE_2D, color);
  // Null data reserves storage without filling it. Only format and size matter here, and the size
  // matches the framebuffers below.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 4, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  struct Case {
    GlDepthBuffer Depth;
    GLint DepthBits, StencilBits;
  };
  const Case cases[] = {
      {GlDepthBuffer::None, 0, 0},
      {GlDepthBuffer::Depth16, 16, 0},
      {GlDepthBuffer::Depth24Stencil8, 24, 8},
  };
  for (const Case& c : cases) {
    // Lives for one pass of the loop, so three framebuffers in turn borrow and release the same
    // texture.
    const GlFramebuffer framebuffer(color, {4, 2}, c.Depth);
    EXPECT_EQ(framebuffer.ColorTextureName(), color);
    framebuffer.Bind();
    EXPECT_EQ(glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    EXPECT_EQ(AttachmentBits(GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE), c.DepthBits);
    EXPECT_EQ(AttachmentBits(GL_STENCIL_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE), c.StencilBits);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  // The texture drawn into is someone else's: it outlives the framebuffers.
  EXPECT_EQ(glIsTexture(color), GL_TRUE);
  glDeleteTextures(1, &color);
}

TEST_F(GlFramebufferTest, MakingOneLeavesTheBindingsAsTheyWere) {
  GLuint framebuffer = 0;
  GLuint renderbuffer = 0;
  GLuint texture = 0;
  glGenFramebuffers(1, &framebuffer);
  glGenRenderbuffers(1, &renderbuffer);
  glGenTextures(1, &texture);
  // Real objects are bound rather than zero, so that a constructor which merely reset the bindings
  // to zero would be caught.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glBindTexture(GL_TEXTURE_2D, texture);

  // The two constructors are covered together: this one makes its own colour texture, the next one
  // is given the caller's.
  const GlFramebuffer own({5, 3}, true);
  const GlFramebuffer shared(texture, {5, 3}, GlDepthBuffer::Depth24Stencil8);
  EXPECT_EQ(own.Size(), Vector2Int(5, 3));
  EXPECT_NE(own.ColorTextureName(), 0u);
  EXPECT_NE(own.FramebufferName(), shared.FramebufferName());
  EXPECT_EQ(Integer(GL_DRAW_FRAMEBUFFER_BINDING), static_cast<GLint>(framebuffer));
  EXPECT_EQ(Integer(GL_RENDERBUFFER_BINDING), static_cast<GLint>(renderbuffer));
  EXPECT_EQ(Integer(GL_TEXTURE_BINDING_2D), static_cast<GLint>(texture));

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteTextures(1, &texture);
  glDeleteRenderbuffers(1, &renderbuffer);
  glDeleteFramebuffers(1, &framebuffer);
}

}  // namespace
