#pragma once

// The game's blank and case rules for UTF-8 text, the same on every machine whatever its locale.
// Text that is not valid UTF-8 is never blank and keeps its bytes as they are, so it compares byte
// for byte; none of these throw.

#include <string>
#include <string_view>

namespace Engine {

/// True for the empty text and for text made only of white space: the space separators (Zs, such
/// as U+0020, U+00A0, U+2003, U+3000), the line and paragraph separators U+2028 and U+2029, and the
/// control white spaces \t \n \v \f \r and U+0085.
bool IsBlank(std::string_view utf8);

/// The text in full Unicode case folding, composed (NFC), so that "Ü", "ü" and "U" + U+0308 fold
/// alike and "ß" folds to "ss". Invalid UTF-8 comes back unchanged.
std::string FoldCase(std::string_view utf8);

/// Whether both texts fold to the same text (culture-invariant, case-insensitive comparison).
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace Engine
