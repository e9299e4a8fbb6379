/*
 * Table-driven checks of HtmlColor::TryParse: accepted texts must yield the exact colour, refused
 * ones an empty result.
 */
#include "engine/ui/html_color.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Short forms double each digit, so the 8 in #00F8 becomes 0x88, an alpha of 136. The name Green
// is 128, not the 255 of #0F0.
TEST(HtmlColorTest, ReadsHexFormsAndNames) {
  const struct {
    const char* Text;
    Color Expected;
  } cases[] = {
      {"#FF0000", Color::Red()},
      {"#ff000080", Color::FromBytes(255, 0, 0, 128)},
      {"#0F0", Color::Green()},
      {"#00F8", Color::FromBytes(0, 0, 255, 136)},
      {"Green", Color::FromBytes(0, 128, 0)},
      {"grey", Color::FromBytes(128, 128, 128)},
      {"orange", Color::FromBytes(255, 165, 0)},
  };
  for (const auto& c : cases) {
    const auto color = HtmlColor::TryParse(c.Text);
    ASSERT_TRUE(color) << c.Text;
    EXPECT_EQ(*color, c.Expected) << c.Text;
  }
}

TEST(HtmlColorTest, RefusesWhatIsNotAColour) {
  for (const char* text : {"", "#", "#12", "#12345", "#GG0000", "FF0000", "redd", "#FF0000FF00"}) {
    EXPECT_FALSE(HtmlColor::TryParse(text)) << text;
  }
}

}  // namespace
