/*
 * Encodes generated images as PNG in memory and checks the bytes in two ways. The chunks are
 * walked by hand to verify their order and checksums, and the whole file is decoded with stb_image
 * and compared with the flipped source. A reference encoder gets the same input, as a second
 * opinion on the texels and as the yardstick for file size.
 */
#include "engine/render/png_encoding.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <string>

#include "support/engine/frame_like_image.h"
#include "support/engine/reference_png_encoder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

/// The texels of a PNG file as a viewer shows them, top row first.
Bytes DecodedTopRowFirst(const Bytes& file, int width, int height) {
  int decodedWidth = 0;
  int decodedHeight = 0;
  int channels = 0;
  stbi_uc* texels =
      stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &decodedWidth, &decodedHeight, &channels, 4);
  // An undecodable file gives an empty result, which then fails the caller's comparison with the
  // expected texels.
  if (texels == nullptr) return {};
  EXPECT_EQ(decodedWidth, width);
  EXPECT_EQ(decodedHeight, height);
  Bytes decoded(texels, texels + static_cast<std::size_t>(decodedWidth) * static_cast<std::size_t>(decodedHeight) * 4);
  stbi_image_free(texels);
  return decoded;
}

// Copies whole rows from the last to the first. For 2 x 3 texels a row is 8 bytes, and the copies
// start at bytes 16, 8 and 0.
Bytes TopRowFirst(const Bytes& bottomRowFirst, int width, int height) {
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  Bytes flipped;
  for (int row = height - 1; row >= 0; --row) {
    const auto start = bottomRowFirst.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(row));
    flipped.insert(flipped.end(), start, start + static_cast<std::ptrdiff_t>(rowBytes));
  }
  return flipped;
}

// PNG stores its numbers with the high byte first, so 0, 0, 1, 2 reads as 258. The caller must
// make sure that four bytes are there.
std::uint32_t BigEndian(const Bytes& bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
         std::uint32_t{bytes[at + 3]};
}

std::uint32_t BitByBitCrc32(const std::uint8_t* bytes, std::size_t count) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t index = 0; index < count; ++index) {
    crc ^= bytes[index];
    // The subtraction gives all ones when the lowest bit is set and zero otherwise, so the
    // polynomial is mixed in just for set bits.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

/// The chunk types in file order, each chunk's check verified on the way (the decoder skips it).
std::vector<std::string> CheckedChunkTypes(const Bytes& file) {
  std::vector<std::string> types;
  std::size_t at = 8;
  // Length, type and check take 4 bytes each around the data. A first chunk with 13 data bytes at
  // offset 8 therefore leads to offset 33.
  while (at + 12 <= file.size()) {
    const std::uint32_t length = BigEndian(file, at);
    types.emplace_back(file.begin() + static_cast<std::ptrdiff_t>(at + 4),
                       file.begin() + static_cast<std::ptrdiff_t>(at + 8));
    // The check covers the type and the data but not the length field, hence the start at + 4 and
    // the count length + 4.
    EXPECT_EQ(BigEndian(file, at + 8 + length), BitByBitCrc32(&file[at + 4], length + 4)) << types.back();
    at += 12 + length;
  }
  // Stray bytes after the last chunk would leave the position short of the end.
  EXPECT_EQ(at, file.size());
  return types;
}

TEST(PngEncodingTest, FilesDecodeToTheSameTexelsAsTheReferenceEncodersWithValidChunks) {
  struct Case {
    const char* Name;
    int Width;
    int Height;
  };
  const Case cases[] = {{"a frame", 640, 360}, {"one texel", 1, 1}, {"one row", 37, 1}, {"one column", 1, 29}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    const Bytes image = TestSupport::FrameLikeImage(test.Width, test.Height);
    const Bytes file = Engine::EncodePng(test.Width, test.Height, image);
    // Guards the iterator arithmetic on the first 8 bytes below.
    ASSERT_GE(file.size(), 8u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 8), (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    EXPECT_EQ(CheckedChunkTypes(file), (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));

    const Bytes expected = TopRowFirst(image, test.Width, test.Height);
    EXPECT_EQ(DecodedTopRowFirst(file, test.Width, test.Height), expected);
    EXPECT_EQ(DecodedTopRowFirst(PngReference::EncodePng(test.Width, test.Height, image), test.Width, test.Height),
              expected);
  }
}

TEST(PngEncodingTest, AFrameStaysWithinAThirdMoreThanTheReferencesSize) {
  const Bytes image = TestSupport::FrameLikeImage(640, 360);
  const std::size_t reference = PngReference::EncodePng(640, 360, image).size();
  EXPECT_LT(Engine::EncodePng(640, 360, image).size(), reference + reference / 3);
}

}  // namespace
