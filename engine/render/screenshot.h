#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace Engine {

/// The frame being drawn in the window's framebuffer, read before it is presented.
struct ScreenPixels {
  Vector2Int Size{0, 0};
  /// RGBA, bottom row first.
  std::vector<std::uint8_t> Rgba;
};

/// Reads the window's frame as drawn so far; nothing (an empty size) when no GL window is current.
ScreenPixels ReadScreenPixels();

/// Writes the window's frame as drawn so far to a PNG file. Returns false with the reason in `error`
/// (when given) when no GL window is current or the file cannot be written.
bool CaptureScreenshot(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace Engine
