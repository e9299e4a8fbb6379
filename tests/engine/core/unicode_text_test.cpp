#include "engine/core/unicode_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace Engine {
namespace {

using namespace std::string_literals;

// Shows the bytes of a text in failure messages, where invalid UTF-8 would print as garbage.
std::string Hex(std::string_view text) {
  std::string hex;
  for (const unsigned char c : text) {
    constexpr char digits[] = "0123456789abcdef";
    hex += digits[c >> 4];
    hex += digits[c & 0xF];
    hex += ' ';
  }
  return hex;
}

TEST(UnicodeTextTest, BlankIsEmptyOrOnlyUnicodeWhiteSpace) {
  struct Case {
    std::string Text;
    bool Blank;
  };
  const Case cases[] = {
      {"", true},
      {" ", true},
      {" \t\n\v\f\r", true},
      {"\u00A0", true},              // no-break space
      {"\u3000", true},              // ideographic space
      {"\u2003\u2009\u202F", true},  // em, thin and narrow no-break spaces
      {"\u1680", true},              // ogham space mark, a space separator too
      {"\u2028\u2029", true},        // line and paragraph separators
      {"\u0085", true},              // next line
      {" \u3000\u00A0 ", true},
      {" a ", false},
      {"\u3000x", false},
      {"\u200B", false},  // zero-width space is a format character, not white space
      {"\uFEFF", false},  // byte-order mark
      {"\x1C\x1F", false},
      {"\0"s, false},
      {"_", false},
      // Invalid UTF-8 is never blank, even where its bytes read as a space in another encoding.
      {"\xA0", false},
      {"\xC2", false},
      {" \xFF", false},
      {"\xC0\xA0", false},      // overlong space
      {"\xED\xA0\x80", false},  // encoded surrogate
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsBlank(c.Text), c.Blank) << Hex(c.Text);
  }
}

TEST(UnicodeTextTest, FoldsCaseFullyAndComposed) {
  struct Case {
    std::string Text;
    std::string Folded;
  };
  const Case cases[] = {
      {"", ""},
      {"MenuPause_01", "menupause_01"},
      {"Übermenu", "übermenu"},
      {"U\u0308BERMENU", "übermenu"},  // decomposed Ü composes to the same text
      {"Straße", "strasse"},           // full folding: ß is ss
      {"STRASSE", "strasse"},
      {"ПРИВЕТ Мир", "привет мир"},
      {"ΟΔΟΣ", "οδοσ"},
      {"οδος", "οδοσ"},          // final sigma folds like sigma
      {"\u212A", "k"},           // Kelvin sign
      {"\u212B", "\u00E5"},      // Angstrom sign is Å
      {"İ", "i\u0307"},          // invariant rules, not Turkish ones
      {"开始游戏", "开始游戏"},  // no case
      {"A\0B"s, "a\0b"s},
      // Invalid UTF-8 comes back as it is, whole.
      {"AB\xFF", "AB\xFF"},
      {"\xC3", "\xC3"},
      {"\xC3\x9C\xC0\xAF", "\xC3\x9C\xC0\xAF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FoldCase(c.Text), c.Folded) << Hex(c.Text);
  }
}

TEST(UnicodeTextTest, EqualsIgnoringCaseComparesFoldedTexts) {
  struct Case {
    std::string A;
    std::string B;
    bool Equal;
  };
  const Case cases[] = {
      {"", "", true},
      {"menu", "MENU", true},
      {"übermenu", "Übermenu", true},
      {"Übermenu", "U\u0308BERMENU", true},
      {"u\u0308", "\u00FC", true},
      {"straße", "STRASSE", true},
      {"\u00C5", "\u212B", true},
      {"menu", "menus", false},
      {"ß", "s", false},
      {"übermenu", "ubermenu", false},
      {"menu", "menu ", false},
      {"\u00A0menu", " menu", false},  // white space is not folded into a plain space
      {"\xFF", "\xFF", true},
      {"A\xFF", "A\xFF", true},
      {"A\xFF", "a\xFF", false},  // invalid text compares byte for byte
      {"\xC3", "\xC3\x9C", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EqualsIgnoringCase(c.A, c.B), c.Equal) << Hex(c.A) << "/ " << Hex(c.B);
    EXPECT_EQ(EqualsIgnoringCase(c.B, c.A), c.Equal) << Hex(c.B) << "/ " << Hex(c.A);
  }
}

}  // namespace
}  // namespace Engine
