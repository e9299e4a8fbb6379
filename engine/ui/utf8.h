#pragma once

#include <cstddef>
#include <string_view>

namespace Engine {

/// Character-wise walks over UTF-8 text. A character is a code point; a byte that does not start
/// a well-formed sequence counts as one character of its own, so broken text is kept, never cut
/// in the middle or read past its end.
class Utf8 {
 public:
  Utf8() = delete;

  /// Bytes of the character starting at `offset` (1 to 4; 0 at or past the end).
  static std::size_t CharacterLength(std::string_view text, std::size_t offset);
  static std::size_t CharacterCount(std::string_view text);
  /// The first `count` characters (all of them when there are fewer).
  static std::string_view Prefix(std::string_view text, std::size_t count);
  /// The text without its last character.
  static std::string_view DropLast(std::string_view text);
};

}  // namespace Engine
