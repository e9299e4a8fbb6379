/*
 * Makes, reads and writes 128-bit identifiers held as two 64-bit halves. `Parse` and `ToString`
 * share the dash positions and the text length, and both go from the most significant digit to the
 * least, so text written by one is read back to the same value by the other.
 */
#include "engine/input/input_id.h"

#include <array>
#include <random>

namespace Engine {
namespace {

/// Character positions of the dashes in the text form.
constexpr std::array<std::size_t, 4> DashPositions{8, 13, 18, 23};
// 32 hexadecimal digits and 4 dashes.
constexpr std::size_t TextLength = 36;

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

bool IsDashPosition(std::size_t index) {
  for (std::size_t dash : DashPositions) {
    if (dash == index) return true;
  }
  return false;
}

}  // namespace

InputId InputId::New() {
  static std::mt19937_64 generator{std::random_device{}()};
  InputId id{generator(), generator()};
  // Replaces bits 12 to 15 of the high half, the 13th digit, with 4.
  id._high = (id._high & ~0xF000ull) | 0x4000ull;                        // version 4
  // Forces the top two bits to 10, so the 17th digit is 8, 9, a or b. A new identifier is
  // therefore never the empty one.
  id._low = (id._low & ~0xC000000000000000ull) | 0x8000000000000000ull;  // standard variant
  return id;
}

std::optional<InputId> InputId::Parse(std::string_view text) {
  if (text.size() != TextLength) return std::nullopt;
  InputId id;
  int digits = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsDashPosition(i)) {
      if (text[i] != '-') return std::nullopt;
      continue;
    }
    const std::optional<int> digit = HexDigit(text[i]);
    if (!digit) return std::nullopt;
    // The first 16 digits fill the high half and the rest the low one; each shift moves the
    // earlier digits up by 4 bits.
    std::uint64_t& half = digits < 16 ? id._high : id._low;
    half = (half << 4) | static_cast<std::uint64_t>(*digit);
    ++digits;
  }
  return id;
}

std::string InputId::ToString() const {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string text;
  text.reserve(TextLength);
  for (int digit = 0; digit < 32; ++digit) {
    // The text's length is the position about to be written, so a dash goes in just before the
    // digit that follows it.
    if (IsDashPosition(text.size())) text.push_back('-');
    const std::uint64_t half = digit < 16 ? _high : _low;
    // Digit 0 is taken from bit 60 and digit 15 from bit 0; digit 16 starts at bit 60 again, in
    // the low half.
    const int shift = 60 - 4 * (digit % 16);
    text.push_back(Digits[(half >> shift) & 0xF]);
  }
  return text;
}

bool MatchesNameOrId(std::string_view name, const InputId& id, std::string_view nameOrId) {
  if (name == nameOrId) return true;
  const std::optional<InputId> parsed = InputId::Parse(nameOrId);
  return parsed && *parsed == id;
}

}  // namespace Engine
