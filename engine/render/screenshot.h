#pragma once

#include <filesystem>
#include <string>

namespace Engine {

/// Writes the window's frame as drawn so far (read before it is presented) to a PNG file. Returns
/// false with the reason in `error` (when given) when no GL window is current or the file cannot be
/// written.
bool CaptureScreenshot(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace Engine
