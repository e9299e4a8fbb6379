#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// An image read from a file: 8-bit RGBA texels, bottom row first (the order GL reads and uploads).
struct DecodedImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Rgba;
};

/// Writes the RGBA texels, given bottom row first, as a PNG whose first row is the image's top.
/// Returns false and says why in `error` (when given) for an empty or mis-sized image or a file that
/// cannot be written; nothing is thrown.
bool WritePng(const std::filesystem::path& path, int width, int height,
              std::span<const std::uint8_t> rgbaBottomRowFirst, std::string* error = nullptr);

/// Reads a PNG (or any image the decoder knows) as RGBA, bottom row first; nothing when the file is
/// missing or not an image, with the reason in `error` when given.
std::optional<DecodedImage> ReadPng(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace Engine
