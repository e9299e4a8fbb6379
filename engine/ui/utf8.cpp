/*
 * Steps through UTF-8 text one character at a time. CharacterLength decides how far a step goes,
 * and the other methods repeat it from offset 0, so their cost grows with the bytes walked. Since
 * it returns at least 1 before the end, those loops finish on malformed text too. The views
 * returned point into the caller's text and own nothing.
 */
#include "engine/ui/utf8.h"

namespace Engine {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

/// The length a lead byte announces, or 1 for a byte that cannot lead a sequence.
std::size_t AnnouncedLength(unsigned char lead) {
  // 0xC0 and 0xC1 are left out because they could only begin overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}

/// The second byte of a sequence is narrower after some leads (no overlong forms, no surrogates,
/// nothing above U+10FFFF).
bool SecondByteFits(unsigned char lead, unsigned char second) {
  switch (lead) {
    case 0xE0:
      return second >= 0xA0;
    case 0xED:
      return second <= 0x9F;
    case 0xF0:
      return second >= 0x90;
    case 0xF4:
      return second <= 0x8F;
    default:
      return true;
  }
}

}  // namespace

std::size_t Utf8::CharacterLength(std::string_view text, std::size_t offset) {
  if (offset >= text.size()) return 0;
  const std::size_t length = AnnouncedLength(static_cast<unsigned char>(text[offset]));
  // A sequence cut off by the end counts byte by byte: E2 82 alone is two characters. This test
  // also makes the reads below stay inside the text.
  if (offset + length > text.size()) return 1;
  if (length > 1 &&
      !SecondByteFits(static_cast<unsigned char>(text[offset]), static_cast<unsigned char>(text[offset + 1])))
    return 1;
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(text[offset + i]))) return 1;
  }
  return length;
}

std::size_t Utf8::CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t offset = 0; offset < text.size(); offset += CharacterLength(text, offset)) ++count;
  return count;
}

std::string_view Utf8::Prefix(std::string_view text, std::size_t count) {
  std::size_t offset = 0;
  for (std::size_t taken = 0; taken < count && offset < text.size(); ++taken) offset += CharacterLength(text, offset);
  return text.substr(0, offset);
}

std::string_view Utf8::DropLast(std::string_view text) {
  std::size_t offset = 0;
  std::size_t last = 0;
  // For "a" followed by E2 82 AC, the offsets are 0, 1 and 4; last stays at 1, leaving "a". Empty
  // text stays empty.
  for (; offset < text.size(); offset += CharacterLength(text, offset)) last = offset;
  return text.substr(0, last);
}

}  // namespace Engine
