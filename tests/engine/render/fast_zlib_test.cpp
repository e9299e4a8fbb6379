/*
 * Checks a zlib compressor by decoding its output with an independent inflater and comparing the
 * bytes. Inputs are generated from fixed seeds or simple patterns, so failures repeat. Each stream
 * is also checked for its header, its checksum against a plain byte-by-byte version, and an upper
 * limit on its size. A separate test requires repetitive and smooth data to shrink, which a
 * compressor that only stored its input would fail.
 */
#include "engine/render/fast_zlib.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "support/engine/frame_like_image.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

/// What an inflater reads back from a zlib stream; nothing when it cannot read it.
std::optional<Bytes> Inflated(const Bytes& stream) {
  int length = 0;
  char* bytes =
      stbi_zlib_decode_malloc(reinterpret_cast<const char*>(stream.data()), static_cast<int>(stream.size()), &length);
  // Null means the stream could not be decoded, which is kept apart from a stream that decodes to
  // no bytes.
  if (bytes == nullptr) return std::nullopt;
  Bytes inflated(bytes, bytes + length);
  std::free(bytes);
  return inflated;
}

// Reducing after every byte is slow but cannot overflow. The single byte 42 makes both sums 43,
// and empty input gives 1.
std::uint32_t StraightforwardAdler32(const Bytes& bytes) {
  std::uint32_t low = 1;
  std::uint32_t high = 0;
  for (const std::uint8_t byte : bytes) {
    low = (low + byte) % 65521;
    high = (high + low) % 65521;
  }
  return (high << 16) | low;
}

// The checksum is stored highest byte first. The stream must hold at least four bytes, or the
// subtraction wraps round.
std::uint32_t TrailingCheck(const Bytes& stream) {
  const std::size_t at = stream.size() - 4;
  return (std::uint32_t{stream[at]} << 24) | (std::uint32_t{stream[at + 1]} << 16) |
         (std::uint32_t{stream[at + 2]} << 8) | std::uint32_t{stream[at + 3]};
}

Bytes RandomBytes(std::size_t count, std::uint32_t seed, int lowest = 0) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> byte(lowest, 255);
  Bytes bytes(count);
  for (std::uint8_t& value : bytes) value = static_cast<std::uint8_t>(byte(random));
  return bytes;
}

/// A random block of `period` bytes repeated: every match lies exactly `period` back.
Bytes Repeating(std::size_t period, std::size_t count) {
  const Bytes block = RandomBytes(period, 5);
  Bytes bytes(count);
  for (std::size_t index = 0; index < count; ++index) bytes[index] = block[index % period];
  return bytes;
}

Bytes FrameRows() { return TestSupport::FrameLikeImage(320, 180); }

TEST(FastZlibTest, EveryInputInflatesBackExactlyWithAValidHeaderAndCheck) {
  struct Case {
    std::string Name;
    Bytes Input;
  };
  const Case cases[] = {
      {"empty", {}},
      {"one byte", {42}},
      {"shorter than a match", {1, 2, 1}},
      {"a run of one byte, in matches of the longest length and a short tail", Bytes(258 * 5 + 7, 0)},
      {"random bytes: all literals", RandomBytes(50000, 1)},
      {"random bytes of the 9-bit literal codes only: the largest output", RandomBytes(50000, 2, 144)},
      {"matches at the farthest distance the window allows", Repeating(32768, 32768 * 3)},
      {"repeats just past the window", Repeating(32769, 32769 * 3)},
      {"short periods", Repeating(3, 10000)},
      {"a frame's texels", FrameRows()},
      {"a frame large enough to be compressed in pieces", TestSupport::FrameLikeImage(640, 400)},
      {"repeats across the cuts between pieces", Repeating(1000, 700001)},
      {"random bytes in pieces", RandomBytes(600000, 3, 144)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    const Bytes stream = Engine::FastZlibCompress(test.Input);
    // Two header bytes and four checksum bytes are the least a stream can have; the reads below
    // rely on them.
    ASSERT_GE(stream.size(), 6u);
    EXPECT_EQ(stream[0], 0x78);
    // 0x78 * 256 leaves 30 when divided by 31, so the second byte must leave 1, as 0x01 does.
    EXPECT_EQ((stream[0] * 256 + stream[1]) % 31, 0) << "the header check";
    // Literals of 9 bits cost an eighth more than the input: 50000 bytes may grow to 56268,
    // framing included.
    EXPECT_LE(stream.size(), 2 + test.Input.size() + test.Input.size() / 8 + 16);
    EXPECT_EQ(TrailingCheck(stream), StraightforwardAdler32(test.Input));
    const std::optional<Bytes> inflated = Inflated(stream);
    ASSERT_TRUE(inflated);
    EXPECT_EQ(*inflated, test.Input);
  }
}

TEST(FastZlibTest, RepeatsAndSmoothImagesShrink) {
  EXPECT_LT(Engine::FastZlibCompress(Bytes(100000, 7)).size(), 1000u);
  // The first block is random and cannot shrink, so the three repeats must cost less than one
  // block together.
  EXPECT_LT(Engine::FastZlibCompress(Repeating(32768, 32768 * 4)).size(), 32768u * 2);
  const Bytes frame = FrameRows();
  EXPECT_LT(Engine::FastZlibCompress(frame).size(), frame.size() / 2);
}

}  // namespace
