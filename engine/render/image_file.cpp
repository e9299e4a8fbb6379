/*
 * Saves RGBA texels as PNG files and loads image files back into memory. Writing checks the
 * dimensions and the byte count before anything is encoded or opened, and passes the rows on in
 * the order given. Reading takes in the whole file, decodes it with stb_image and then reverses
 * the rows. Failures on both paths go through one helper that fills the optional error text.
 */
#include "engine/render/image_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>

// The one place the image decoder is compiled.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "engine/render/png_encoding.h"

namespace Engine {
namespace {

constexpr std::size_t BytesPerTexel = 4;

// Returning false lets bool functions fail in a single return statement; those returning an
// optional ignore the result and return nullopt themselves.
bool Fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return false;
}

/// The rows in the opposite order: GL keeps the bottom row first, image files the top row.
std::vector<std::uint8_t> FlipRows(std::span<const std::uint8_t> rgba, int width, int height) {
  const std::size_t rowBytes = static_cast<std::size_t>(width) * BytesPerTexel;
  std::vector<std::uint8_t> flipped(rgba.size());
  for (int row = 0; row < height; ++row) {
    const auto source = rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(row));
    // With width 2 and height 3 a row is 8 bytes: row 0 lands at offset 16, row 1 stays at 8 and
    // row 2 moves to 0.
    const std::size_t target = rowBytes * static_cast<std::size_t>(height - 1 - row);
    std::copy(source, source + static_cast<std::ptrdiff_t>(rowBytes),
              flipped.begin() + static_cast<std::ptrdiff_t>(target));
  }
  return flipped;
}

std::string SizeText(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

/// Whether the filtered rows (a filter byte and the texels each) stay within what the encoder counts.
bool FitsTheEncoder(int width, int height) {
  constexpr int MaxInt = std::numeric_limits<int>::max();
  const int bytesPerTexel = static_cast<int>(BytesPerTexel);
  // Dividing the limit avoids overflow in the test itself, and the first half guarantees that
  // width * 4 + 1 fits an int before the second half computes it. A width of 1000 makes rows of
  // 4001 bytes, which allows heights up to 536736. Both sizes must already be positive.
  return width <= (MaxInt - 1) / bytesPerTexel && height <= MaxInt / (width * bytesPerTexel + 1);
}

bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return Fail(error, "could not open " + path.string() + " for writing: " + std::strerror(errno));
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so a write error that only appears then is still caught by
  // the test below.
  file.close();
  if (!file) return Fail(error, "could not write " + path.string() + ": " + std::strerror(errno));
  return true;
}

std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Fail(error, "could not open " + path.string() + ": " + std::strerror(errno));
    return std::nullopt;
  }
  // An empty file gives an empty vector rather than nullopt, leaving the decoder to reject it.
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

bool WritePng(const std::filesystem::path& path, int width, int height,
              std::span<const std::uint8_t> rgbaBottomRowFirst, std::string* error) {
  if (width <= 0 || height <= 0 || !FitsTheEncoder(width, height))
    return Fail(error, "cannot write an image of " + SizeText(width, height));
  const std::size_t expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BytesPerTexel;
  if (rgbaBottomRowFirst.size() != expected)
    return Fail(error, "an image of " + SizeText(width, height) + " needs " + std::to_string(expected) +
                           " bytes of RGBA, not " + std::to_string(rgbaBottomRowFirst.size()));
  return WriteFile(path, EncodePng(width, height, rgbaBottomRowFirst), error);
}

std::optional<DecodedImage> ReadPng(const std::filesystem::path& path, std::string* error) {
  const std::optional<std::vector<std::uint8_t>> bytes = ReadFile(path, error);
  if (!bytes) return std::nullopt;
  // The decoder takes the length as an int, so a larger size would not survive the cast below.
  if (bytes->size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    Fail(error, path.string() + " is too large to decode");
    return std::nullopt;
  }
  int width = 0;
  int height = 0;
  int channels = 0;
  // The final 4 requests RGBA whatever the file holds, which is why the size below uses
  // BytesPerTexel and not `channels`. The deleter frees the decoder's buffer on every return,
  // after FlipRows has copied from it.
  const std::unique_ptr<stbi_uc, void (*)(void*)> texels(
      stbi_load_from_memory(bytes->data(), static_cast<int>(bytes->size()), &width, &height, &channels, 4),
      stbi_image_free);
  if (!texels) {
    Fail(error, path.string() + " is not a readable PNG: " + stbi_failure_reason());
    return std::nullopt;
  }
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BytesPerTexel;
  return DecodedImage{width, height, FlipRows({texels.get(), size}, width, height)};
}

}  // namespace Engine
