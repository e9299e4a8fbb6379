#include "engine/render/gl/gl_read_pixels.h"

#include <epoxy/gl.h>

#include "engine/platform/gl_window.h"
#include "engine/render/render_texture.h"

namespace Engine {
namespace {

/// Puts back the read framebuffer and pack alignment the renderer had, whatever reading changed.
class ReadStateScope {
 public:
  ReadStateScope() {
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &_framebuffer);
    glGetIntegerv(GL_PACK_ALIGNMENT, &_alignment);
  }
  ~ReadStateScope() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(_framebuffer));
    glPixelStorei(GL_PACK_ALIGNMENT, _alignment);
  }
  ReadStateScope(const ReadStateScope&) = delete;
  ReadStateScope& operator=(const ReadStateScope&) = delete;

 private:
  GLint _framebuffer = 0;
  GLint _alignment = 4;
};

}  // namespace

std::vector<std::uint8_t> GlReadPixels(Vector2Int size, unsigned framebuffer) {
  if (GlWindow::Current() == nullptr || size.x <= 0 || size.y <= 0) return {};
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
  const ReadStateScope scope;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  // The screen's frame being drawn is the back buffer, whatever read buffer was chosen before.
  if (framebuffer == 0) glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

std::vector<std::uint8_t> GlReadPixels(RenderTexture& texture) {
  const unsigned framebuffer = texture.GpuFramebufferName();
  if (framebuffer == 0) return {};
  return GlReadPixels(texture.Size(), framebuffer);
}

}  // namespace Engine
