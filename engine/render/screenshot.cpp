/*
 * Reads the current window's pixels and passes them to the PNG writer, which reports its own
 * failures through the same `error`.
 */
#include "engine/render/screenshot.h"

#include <cstdint>
#include <vector>

#include "engine/platform/gl_window.h"
#include "engine/render/gl/gl_read_pixels.h"
#include "engine/render/image_file.h"

namespace Engine {

bool CaptureScreenshot(const std::filesystem::path& path, std::string* error) {
  const GlWindow* window = GlWindow::Current();
  // With no window the size is zero, and the empty result is what the check below catches.
  const Vector2Int size = window != nullptr ? window->DrawableSize() : Vector2Int(0);
  const std::vector<std::uint8_t> pixels = GlReadPixels(size);
  if (pixels.empty()) {
    if (error) *error = "there is no window to take a screenshot of";
    return false;
  }
  return WritePng(path, size.x, size.y, pixels, error);
}

}  // namespace Engine
