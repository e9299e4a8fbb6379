#include "engine/render/fast_zlib.h"

#include <tbb/parallel_for.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/errors.h"

namespace Engine {
namespace {

constexpr int MinMatch = 4;
constexpr int MaxMatch = 258;
constexpr int Window = 32768;
constexpr int HashBits = 15;
/// How much of the input one worker compresses.
constexpr std::size_t PieceBytes = std::size_t{1} << 18;

/// A Huffman code (already bit-reversed, as deflate writes codes from their top bit) with its extra
/// bits after it: what one symbol puts into the stream.
struct Code {
  std::uint32_t Bits = 0;
  std::uint8_t Length = 0;
};

std::uint32_t Reversed(std::uint32_t code, int length) {
  std::uint32_t reversed = 0;
  for (int bit = 0; bit < length; ++bit) reversed |= ((code >> bit) & 1u) << (length - 1 - bit);
  return reversed;
}

/// The fixed literal/length code of symbol 0..287.
Code FixedLiteralCode(int symbol) {
  if (symbol < 144) return {Reversed(0x30u + static_cast<std::uint32_t>(symbol), 8), 8};
  if (symbol < 256) return {Reversed(0x190u + static_cast<std::uint32_t>(symbol - 144), 9), 9};
  if (symbol < 280) return {Reversed(static_cast<std::uint32_t>(symbol - 256), 7), 7};
  return {Reversed(0xC0u + static_cast<std::uint32_t>(symbol - 280), 8), 8};
}

constexpr std::array<int, 29> LengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                            31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> LengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                             2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> DistanceBase = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                              33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                              1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> DistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                               6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

/// Every literal, match length and match distance written out in advance.
struct FixedCodes {
  std::array<Code, 256> Literals;
  Code EndOfBlock;
  std::array<Code, MaxMatch + 1> Lengths;  // by length, 3..258
  std::array<Code, Window + 1> Distances;  // by distance, 1..32768

  FixedCodes() {
    for (int literal = 0; literal < 256; ++literal)
      Literals[static_cast<std::size_t>(literal)] = FixedLiteralCode(literal);
    EndOfBlock = FixedLiteralCode(256);
    for (std::size_t symbol = 0; symbol < LengthBase.size(); ++symbol) {
      const int last = symbol + 1 < LengthBase.size() ? LengthBase[symbol + 1] - 1 : MaxMatch;
      const Code code = FixedLiteralCode(257 + static_cast<int>(symbol));
      for (int length = LengthBase[symbol]; length <= last; ++length) {
        const auto extra = static_cast<std::uint32_t>(length - LengthBase[symbol]);
        Lengths[static_cast<std::size_t>(length)] = {code.Bits | (extra << code.Length),
                                                     static_cast<std::uint8_t>(code.Length + LengthExtra[symbol])};
      }
    }
    for (std::size_t symbol = 0; symbol < DistanceBase.size(); ++symbol) {
      const int last = symbol + 1 < DistanceBase.size() ? DistanceBase[symbol + 1] - 1 : Window;
      const std::uint32_t code = Reversed(static_cast<std::uint32_t>(symbol), 5);
      for (int distance = DistanceBase[symbol]; distance <= last; ++distance) {
        const auto extra = static_cast<std::uint32_t>(distance - DistanceBase[symbol]);
        Distances[static_cast<std::size_t>(distance)] = {code | (extra << 5),
                                                         static_cast<std::uint8_t>(5 + DistanceExtra[symbol])};
      }
    }
  }
};

const FixedCodes& Codes() {
  static const FixedCodes codes;
  return codes;
}

/// Writes codes from their lowest bit up into a buffer sized for the worst case beforehand.
class BitWriter {
 public:
  explicit BitWriter(std::uint8_t* out) : _out(out), _start(out) {}

  void Put(Code code) {
    _bits |= static_cast<std::uint64_t>(code.Bits) << _count;
    _count += code.Length;
    if (_count >= 32) {
      for (int byte = 0; byte < 4; ++byte) *_out++ = static_cast<std::uint8_t>(_bits >> (8 * byte));
      _bits >>= 32;
      _count -= 32;
    }
  }

  /// Pads to a whole byte; returns the bytes written.
  std::size_t Finish() {
    for (; _count > 0; _count -= 8) {
      *_out++ = static_cast<std::uint8_t>(_bits);
      _bits >>= 8;
    }
    return static_cast<std::size_t>(_out - _start);
  }

 private:
  std::uint8_t* _out;
  std::uint8_t* _start;
  std::uint64_t _bits = 0;
  int _count = 0;
};

std::uint32_t Load32(const std::uint8_t* at) {
  std::uint32_t value = 0;
  std::memcpy(&value, at, sizeof(value));
  return value;
}

std::uint32_t Hash(const std::uint8_t* at) { return (Load32(at) * 2654435761u) >> (32 - HashBits); }

int MatchLength(const std::uint8_t* earlier, const std::uint8_t* here, const std::uint8_t* end) {
  const std::uint8_t* limit = here + MaxMatch < end ? here + MaxMatch : end;
  const std::uint8_t* at = here;
  while (at < limit && *at == earlier[at - here]) ++at;
  return static_cast<int>(at - here);
}

/// One fixed-code block holding `bytes`, its matches found within them alone; returns the bytes
/// written. A block that is not the last is followed by an empty stored block, which ends it on a
/// whole byte so that the next piece, made apart from it, can simply follow.
std::size_t Deflate(std::span<const std::uint8_t> bytes, bool last, std::uint8_t* out) {
  const FixedCodes& codes = Codes();
  BitWriter writer(out);
  writer.Put({last ? 0b011u : 0b010u, 3});  // whether the block is the final one; fixed codes
  std::vector<std::int32_t> latest(std::size_t{1} << HashBits, -Window - 1);
  const std::uint8_t* data = bytes.data();
  const std::uint8_t* end = data + bytes.size();
  const auto size = static_cast<std::ptrdiff_t>(bytes.size());
  std::ptrdiff_t at = 0;
  while (at + MinMatch <= size) {
    const std::uint32_t hash = Hash(data + at);
    const std::ptrdiff_t candidate = latest[hash];
    latest[hash] = static_cast<std::int32_t>(at);
    const std::ptrdiff_t distance = at - candidate;
    if (distance <= Window && Load32(data + candidate) == Load32(data + at)) {
      const int length = MatchLength(data + candidate, data + at, end);
      writer.Put(codes.Lengths[static_cast<std::size_t>(length)]);
      writer.Put(codes.Distances[static_cast<std::size_t>(distance)]);
      at += length;
      // The match's last start is the likeliest to repeat with the next row or pixel.
      if (at + MinMatch <= size) latest[Hash(data + at - 1)] = static_cast<std::int32_t>(at - 1);
    } else {
      writer.Put(codes.Literals[data[at]]);
      ++at;
    }
  }
  for (; at < size; ++at) writer.Put(codes.Literals[data[at]]);
  writer.Put(codes.EndOfBlock);
  if (last) return writer.Finish();
  writer.Put({0b000, 3});  // a stored block, not the final one, of no bytes
  std::size_t written = writer.Finish();
  for (const std::uint8_t byte : {0x00, 0x00, 0xFF, 0xFF})
    out[written++] = byte;  // its length and the length's complement
  return written;
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
  // 5552 is the most bytes whose sums cannot overflow 32 bits before the modulo.
  constexpr std::size_t Run = 5552;
  std::uint32_t low = 1;
  std::uint32_t high = 0;
  for (std::size_t start = 0; start < bytes.size(); start += Run) {
    const std::size_t stop = start + Run < bytes.size() ? start + Run : bytes.size();
    for (std::size_t index = start; index < stop; ++index) {
      low += bytes[index];
      high += low;
    }
    low %= 65521;
    high %= 65521;
  }
  return (high << 16) | low;
}

/// The Adler-32 of two pieces joined, from the check of each and the second's length.
std::uint32_t JoinedAdler32(std::uint32_t first, std::uint32_t second, std::size_t secondLength) {
  constexpr std::uint32_t Base = 65521;
  const auto remainder = static_cast<std::uint32_t>(secondLength % Base);
  const std::uint32_t firstLow = first & 0xFFFFu;
  const std::uint32_t low = (firstLow + (second & 0xFFFFu) + Base - 1) % Base;
  const std::uint64_t high =
      (static_cast<std::uint64_t>(remainder) * firstLow + (first >> 16) + (second >> 16) + Base - remainder) % Base;
  return (static_cast<std::uint32_t>(high) << 16) | low;
}

/// A piece of the input compressed on its own.
struct Piece {
  std::unique_ptr<std::uint8_t[]> Bytes;
  std::size_t Size = 0;
  std::uint32_t Check = 0;
};

/// At worst every byte is a 9-bit literal; the block's 3 + 7 bits and the empty stored block besides.
std::size_t WorstCase(std::size_t inputBytes) { return inputBytes + inputBytes / 8 + 16; }

}  // namespace

std::vector<std::uint8_t> FastZlibCompress(std::span<const std::uint8_t> bytes) {
  // The match finder keeps positions as 32-bit numbers.
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw InvalidOperationError("FastZlibCompress: " + std::to_string(bytes.size()) + " bytes are too many");
  // The pieces are compressed side by side; each starts with an empty window, which costs a frame's
  // file a few hundred bytes. The cut depends on the size alone, so the stream is always the same.
  const std::size_t pieceCount = std::max<std::size_t>(1, (bytes.size() + PieceBytes - 1) / PieceBytes);
  std::vector<Piece> pieces(pieceCount);
  tbb::parallel_for(std::size_t{0}, pieceCount, [&](std::size_t index) {
    const std::span<const std::uint8_t> input =
        bytes.subspan(index * PieceBytes).first(std::min(PieceBytes, bytes.size() - index * PieceBytes));
    Piece& piece = pieces[index];
    // Left uninitialised, the pages past what is written are never touched.
    piece.Bytes = std::make_unique_for_overwrite<std::uint8_t[]>(WorstCase(input.size()));
    piece.Size = Deflate(input, index + 1 == pieceCount, piece.Bytes.get());
    piece.Check = Adler32(input);
  });

  std::vector<std::uint8_t> out = {
      0x78,  // deflate with a 32 KiB window
      0x01,  // the fastest level; 0x7801 is a multiple of 31 as the header's check needs
  };
  std::uint32_t check = 1;
  for (std::size_t index = 0; index < pieceCount; ++index) {
    const Piece& piece = pieces[index];
    out.insert(out.end(), piece.Bytes.get(), piece.Bytes.get() + piece.Size);
    check = JoinedAdler32(check, piece.Check, std::min(PieceBytes, bytes.size() - index * PieceBytes));
  }
  for (int byte = 3; byte >= 0; --byte) out.push_back(static_cast<std::uint8_t>(check >> (8 * byte)));
  return out;
}

}  // namespace Engine
