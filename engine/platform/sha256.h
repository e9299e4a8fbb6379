#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// SHA-256 (FIPS 180-4) over bytes fed in any number of pieces. Used to derive identifiers one-way.
class Sha256 {
 public:
  using Digest = std::array<std::uint8_t, 32>;

  Sha256();

  void Update(std::string_view bytes);
  /// The digest of everything fed so far; the hasher stays usable for more input.
  Digest Finish() const;

  /// Lower-case hexadecimal text of a digest (64 characters).
  static std::string ToHex(const Digest& digest);
  /// Hex digest of one whole message.
  static std::string HexOf(std::string_view bytes);

 private:
  void Compress(const std::uint8_t* block);

  std::array<std::uint32_t, 8> _state;
  std::array<std::uint8_t, 64> _block{};
  std::size_t _blockSize = 0;
  std::uint64_t _totalBytes = 0;
};

}  // namespace Engine
