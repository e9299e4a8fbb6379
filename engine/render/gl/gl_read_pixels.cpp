#include "engine/render/gl/gl_read_pixels.h"

#include <epoxy/gl.h>

#include "engine/platform/gl_window.h"
#include "engine/render/render_texture.h"

namespace Engine {

std::vector<std::uint8_t> GlReadPixels(Vector2Int size, unsigned framebuffer) {
  if (GlWindow::Current() == nullptr || size.x <= 0 || size.y <= 0) return {};
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
  GLint previous = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
  return pixels;
}

std::vector<std::uint8_t> GlReadPixels(RenderTexture& texture) {
  const unsigned framebuffer = texture.GpuFramebufferName();
  if (framebuffer == 0) return {};
  return GlReadPixels(texture.Size(), framebuffer);
}

}  // namespace Engine
