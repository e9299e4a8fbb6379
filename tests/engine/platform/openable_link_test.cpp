/*
 * Checks which strings count as links that may be opened, using one table of accepted and refused
 * cases. Refusals cover other schemes, a scheme with nothing after it, and spaces or control
 * characters in any position.
 */
#include "engine/platform/openable_link.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(IsOpenableLink, AcceptsOnlyWebAndMailLinksWithoutSpacesOrControlCharacters) {
  // Url is a std::string so that one case can hold a null character. Its explicit length 21 counts
  // 19 characters of link, the null and the x, where a plain literal would end at the null.
  const struct {
    std::string Url;
    bool Openable;
  } cases[] = {
      {"http://example.com", true},
      {"https://example.com/path?q=1&r=2#top", true},
      {"HTTPS://EXAMPLE.COM", true},
      {"HtTp://example.com", true},
      {"mailto:team@example.com", true},
      {"MAILTO:team@example.com?subject=Hi", true},
      {"https://example.com/a;b", true},  // no shell is involved, so ';' is only a character
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://example.com", false},
      {"http:example.com", false},
      {"http://", false},
      {"mailto:", false},
      {"", false},
      {"http://a b", false},
      {"http://a\tb", false},
      {"https://example.com\n--help", false},
      {std::string("https://example.com\0x", 21), false},
      {"https://example.com\x7f", false},
      {"; rm -rf ~", false},
      {"-http://x", false},
      {"--version", false},
      {" https://example.com", false},
      {"https://example.com ", false},
  };
  for (const auto& [url, openable] : cases) {
    EXPECT_EQ(Engine::IsOpenableLink(url), openable) << '"' << url << '"';
  }
}

}  // namespace
