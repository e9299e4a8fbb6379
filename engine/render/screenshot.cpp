#include "engine/render/screenshot.h"

#include <epoxy/gl.h>

#include "engine/platform/gl_window.h"
#include "engine/render/image_file.h"

namespace Engine {
namespace {

/// Puts back the framebuffer and pack state the renderer had, whatever reading changed.
class ReadStateGuard {
 public:
  ReadStateGuard() {
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &_framebuffer);
    glGetIntegerv(GL_PACK_ALIGNMENT, &_alignment);
  }
  ~ReadStateGuard() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(_framebuffer));
    glPixelStorei(GL_PACK_ALIGNMENT, _alignment);
  }
  ReadStateGuard(const ReadStateGuard&) = delete;
  ReadStateGuard& operator=(const ReadStateGuard&) = delete;

 private:
  GLint _framebuffer = 0;
  GLint _alignment = 4;
};

}  // namespace

ScreenPixels ReadScreenPixels() {
  const GlWindow* window = GlWindow::Current();
  if (window == nullptr) return {};
  ScreenPixels pixels{window->DrawableSize(), {}};
  if (pixels.Size.x <= 0 || pixels.Size.y <= 0) return {};
  pixels.Rgba.resize(static_cast<std::size_t>(pixels.Size.x) * static_cast<std::size_t>(pixels.Size.y) * 4);
  const ReadStateGuard guard;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, pixels.Size.x, pixels.Size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Rgba.data());
  return pixels;
}

bool CaptureScreenshot(const std::filesystem::path& path, std::string* error) {
  const ScreenPixels pixels = ReadScreenPixels();
  if (pixels.Rgba.empty()) {
    if (error) *error = "there is no window to take a screenshot of";
    return false;
  }
  return WritePng(path, pixels.Size.x, pixels.Size.y, pixels.Rgba, error);
}

}  // namespace Engine
