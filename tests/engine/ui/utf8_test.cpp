#include "engine/ui/utf8.h"

#include <gtest/gtest.h>

#include <string>

using Engine::Utf8;

namespace {

TEST(Utf8Test, CountsAndCutsByCharacter) {
  const std::string text = "aЖ火🔥";  // 1, 2, 3 and 4 bytes
  EXPECT_EQ(Utf8::CharacterCount(text), 4u);
  EXPECT_EQ(Utf8::Prefix(text, 2), "aЖ");
  EXPECT_EQ(Utf8::Prefix(text, 9), text);
  EXPECT_EQ(Utf8::DropLast(text), "aЖ火");
  EXPECT_EQ(Utf8::DropLast(""), "");
  EXPECT_EQ(Utf8::CharacterLength(text, 3), 3u);
  EXPECT_EQ(Utf8::CharacterLength(text, text.size()), 0u);
}

TEST(Utf8Test, BrokenBytesCountOneEach) {
  const struct {
    std::string Text;
    std::size_t Count;
  } cases[] = {
      {"\xD0", 1},              // a lead byte at the end
      {"\xE7\x81", 2},          // a cut sequence
      {"\x80\xBF", 2},          // continuation bytes alone
      {"\xC0\xAF", 2},          // an overlong form
      {"\xED\xA0\x80", 3},      // a surrogate
      {"\xF4\x90\x80\x80", 4},  // beyond U+10FFFF
      {"Ж\xFF", 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8::CharacterCount(c.Text), c.Count) << testing::PrintToString(c.Text);
    EXPECT_EQ(Utf8::Prefix(c.Text, c.Count), c.Text);
  }
}

}  // namespace
