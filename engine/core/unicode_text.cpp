/*
 * Tests UTF-8 text for blankness and compares it without regard to case, using utf8proc to decode
 * and fold. Invalid UTF-8 raises no error: it counts as not blank and is compared unfolded.
 */
#include "engine/core/unicode_text.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

namespace Engine {
namespace {

bool IsWhiteSpace(utf8proc_int32_t code) {
  switch (utf8proc_category(code)) {
    case UTF8PROC_CATEGORY_ZS:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
      return true;
    default:
      // Tab to carriage return and U+0085 are control characters by category, so the cases above
      // miss them.
      return (code >= 0x09 && code <= 0x0D) || code == 0x85;
  }
}

const utf8proc_uint8_t* Bytes(std::string_view text) { return reinterpret_cast<const utf8proc_uint8_t*>(text.data()); }

}  // namespace

bool IsBlank(std::string_view utf8) {
  while (!utf8.empty()) {
    utf8proc_int32_t code = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(Bytes(utf8), static_cast<utf8proc_ssize_t>(utf8.size()), &code);
    // A negative length means invalid UTF-8; stopping here also ensures that the loop advances on
    // every pass.
    if (length <= 0 || !IsWhiteSpace(code)) return false;
    utf8.remove_prefix(static_cast<std::size_t>(length));
  }
  return true;
}

std::string FoldCase(std::string_view utf8) {
  if (utf8.empty()) return {};
  utf8proc_uint8_t* folded = nullptr;
  const utf8proc_ssize_t length =
      utf8proc_map(Bytes(utf8), static_cast<utf8proc_ssize_t>(utf8.size()), &folded,
                   static_cast<utf8proc_option_t>(UTF8PROC_CASEFOLD | UTF8PROC_COMPOSE | UTF8PROC_STABLE));
  // Takes ownership before the length check, so the buffer is freed on both return paths.
  const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(folded, &std::free);
  if (length < 0) return std::string(utf8);
  return std::string(reinterpret_cast<const char*>(folded), static_cast<std::size_t>(length));
}

// Identical bytes skip the folding. Folding can change the length: "Straße" and "STRASSE" both
// become "strasse" and compare equal.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return a == b || FoldCase(a) == FoldCase(b); }

}  // namespace Engine
