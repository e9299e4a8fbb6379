/*
 * Computes SHA-256 over input that may arrive in pieces. Update gathers bytes into a 64-byte block
 * and hands it to Compress when full, which folds it into the eight-word state. Finish pads a copy
 * through that same Update path, so the original object can go on taking input. HexOf runs the
 * whole chain for one message and returns the digest as text.
 */
#include "engine/platform/sha256.h"

#include <algorithm>

namespace Engine {
namespace {

// Compress adds one of these per round. They are fixed by the standard, as is InitialState, so a
// changed word gives digests that no other implementation agrees with.
constexpr std::array<std::uint32_t, 64> RoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr std::array<std::uint32_t, 8> InitialState = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                                       0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

// `bits` must lie between 1 and 31, since 0 would shift left by 32, which is undefined for a
// 32-bit value. The calls below pass counts from 2 to 25.
constexpr std::uint32_t RotateRight(std::uint32_t value, int bits) { return (value >> bits) | (value << (32 - bits)); }

// Assembling the word byte by byte makes the result independent of the machine's byte order and of
// alignment: 61 62 63 80 becomes 0x61626380.
std::uint32_t ReadBigEndian(const std::uint8_t* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
         std::uint32_t{bytes[3]};
}

}  // namespace

Sha256::Sha256() : _state(InitialState) {}

void Sha256::Update(std::string_view bytes) {
  _totalBytes += bytes.size();
  for (char byte : bytes) {
    // The index stays in range because a full block is compressed at once, leaving _blockSize
    // below 64 between bytes.
    _block[_blockSize++] = static_cast<std::uint8_t>(byte);
    if (_blockSize == _block.size()) {
      Compress(_block.data());
      _blockSize = 0;
    }
  }
}

Sha256::Digest Sha256::Finish() const {
  Sha256 tail = *this;
  // Taken from this object before padding, because tail.Update counts the padding bytes in its own
  // total.
  const std::uint64_t bitLength = _totalBytes * 8;
  // One 0x80 byte and then zeros up to byte 56 leave room for the 8 length bytes. A 3-byte message
  // takes 52 zeros; a 60-byte one fills its block with 3 zeros and needs 56 more in a second
  // block.
  tail.Update(std::string_view("\x80", 1));
  while (tail._blockSize != 56) tail.Update(std::string_view("\0", 1));
  // The length goes in high byte first. Its eighth byte fills the block, so the last Compress runs
  // inside this loop and the state is final only after it.
  for (int shift = 56; shift >= 0; shift -= 8) {
    const char byte = static_cast<char>(static_cast<std::uint8_t>(bitLength >> shift));
    tail.Update(std::string_view(&byte, 1));
  }
  Digest digest{};
  for (std::size_t i = 0; i < tail._state.size(); ++i) {
    for (std::size_t b = 0; b < 4; ++b) {
      digest[i * 4 + b] = static_cast<std::uint8_t>(tail._state[i] >> (24 - 8 * b));
    }
  }
  return digest;
}

std::string Sha256::ToHex(const Digest& digest) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string text;
  text.reserve(digest.size() * 2);
  for (std::uint8_t byte : digest) {
    text.push_back(Digits[byte >> 4]);
    text.push_back(Digits[byte & 0x0f]);
  }
  return text;
}

std::string Sha256::HexOf(std::string_view bytes) {
  Sha256 hasher;
  hasher.Update(bytes);
  return ToHex(hasher.Finish());
}

void Sha256::Compress(const std::uint8_t* block) {
  std::array<std::uint32_t, 64> schedule{};
  // The block supplies the first 16 schedule words; the other 48 are mixed from earlier ones, with
  // sums wrapping modulo 2^32.
  for (std::size_t i = 0; i < 16; ++i) schedule[i] = ReadBigEndian(block + i * 4);
  for (std::size_t i = 16; i < 64; ++i) {
    const std::uint32_t s0 =
        RotateRight(schedule[i - 15], 7) ^ RotateRight(schedule[i - 15], 18) ^ (schedule[i - 15] >> 3);
    const std::uint32_t s1 =
        RotateRight(schedule[i - 2], 17) ^ RotateRight(schedule[i - 2], 19) ^ (schedule[i - 2] >> 10);
    schedule[i] = schedule[i - 16] + s0 + schedule[i - 7] + s1;
  }
  // These are copies: _state must keep its old value through the rounds for the addition at the
  // end.
  auto [a, b, c, d, e, f, g, h] = _state;
  for (std::size_t i = 0; i < 64; ++i) {
    const std::uint32_t sum1 = RotateRight(e, 6) ^ RotateRight(e, 11) ^ RotateRight(e, 25);
    const std::uint32_t choose = (e & f) ^ (~e & g);
    const std::uint32_t temp1 = h + sum1 + choose + RoundConstants[i] + schedule[i];
    const std::uint32_t sum0 = RotateRight(a, 2) ^ RotateRight(a, 13) ^ RotateRight(a, 22);
    const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
    const std::uint32_t temp2 = sum0 + majority;
    // The shift runs from h down to a so that each variable is read before it is overwritten;
    // temp1 and temp2 already hold what they need from the old values.
    h = g;
    g = f;
    f = e;
    e = d + temp1;
    d = c;
    c = b;
    b = a;
    a = temp1 + temp2;
  }
  const std::array<std::uint32_t, 8> working = {a, b, c, d, e, f, g, h};
  std::transform(_state.begin(), _state.end(), working.begin(), _state.begin(),
                 [](std::uint32_t current, std::uint32_t added) { return current + added; });
}

}  // namespace Engine
