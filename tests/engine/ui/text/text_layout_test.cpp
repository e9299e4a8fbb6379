/*
 * Lays out short strings with real fonts and checks where the glyph quads land, how many lines
 * form and how large the block is. Text becomes runs through Plain or Markup, In supplies the
 * rectangle and anchor, and Layout hands both to a layouter that draws its glyphs from a font
 * library and an atlas. Expectations mostly compare one layout with another instead of with fixed
 * metrics, because glyph sizes depend on the installed system fonts. The y axis points up, so YMax
 * is the top of a quad.
 */
#include "engine/ui/text/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/ui/text/font_library.h"
#include "engine/ui/text/glyph_atlas.h"
#include "support/log_capture.h"

namespace {

using Engine::Rect;
using Engine::TextAnchor;
using Engine::TextLayoutSettings;
using Engine::TextRun;
using Engine::Vector2;

class TextLayoutTest : public ::testing::Test {
 protected:
  static std::vector<TextRun> Plain(const std::string& text, float size = 20) {
    Engine::TextStyle style;
    style.Size = size;
    return {{text, style}};
  }
  static std::vector<TextRun> Markup(const std::string& markup) {
    Engine::TextStyle base;
    base.Size = 20;
    return Engine::RichTextMarkup::Parse(markup, base);
  }
  static TextLayoutSettings In(Rect rect, TextAnchor alignment = TextAnchor::UpperLeft) {
    TextLayoutSettings settings;
    settings.Rect = rect;
    settings.Alignment = alignment;
    return settings;
  }
  Engine::TextLayout Layout(const std::vector<TextRun>& runs, const TextLayoutSettings& settings) {
    return Layouter.Layout(runs, settings);
  }
  // Unites the glyph quads into one rectangle of ink, which can differ from the layout's Size. The
  // limits start inverted so the first glyph sets both; a layout without glyphs gives an inverted
  // rectangle, so callers need at least one glyph.
  static Rect Bounds(const Engine::TextLayout& layout) {
    Vector2 min{1e9f}, max{-1e9f};
    for (const auto& glyph : layout.Glyphs) {
      min = glm::min(min, glyph.Quad.Min());
      max = glm::max(max, glyph.Quad.Max());
    }
    return Rect::MinMax(min, max);
  }

  Engine::FontLibrary Fonts{Engine::FontLibrary::SystemFonts()};
  Engine::GlyphAtlas Atlas;
  // Declared last because it is constructed from the two members above, and members are
  // initialised in declaration order.
  Engine::TextLayouter Layouter{Fonts, Atlas};
};

TEST_F(TextLayoutTest, AlignmentPlacesTheTextBlockInTheRectangle) {
  const Rect rect{-100, -50, 200, 100};
  const auto runs = Plain("Fire");
  const Engine::TextLayout reference = Layout(runs, In(rect));
  const Rect upperLeft = Bounds(reference);
  // The space the block leaves free. An anchor shifts the ink by a share of it: with a block 40
  // wide in this 200 wide rectangle, UpperCenter moves the ink right by 160 * 0.5 = 80.
  const float spareX = rect.width - reference.Size.x;
  const float spareY = rect.height - reference.Size.y;
  ASSERT_GT(spareX, 0);
  ASSERT_GT(spareY, 0);
  // The ink of the upper-left text starts at the left edge (within its bearing) and below the top.
  EXPECT_NEAR(upperLeft.XMin(), rect.XMin(), 3);
  EXPECT_LT(upperLeft.YMax(), rect.YMax());
  EXPECT_GT(upperLeft.YMax(), rect.YMax() - reference.Size.y);
  // X and Y are the shares of the free space to the left of and above the block. UpperLeft is
  // missing because it is the reference.
  const struct {
    TextAnchor Anchor;
    float X;
    float Y;
  } cases[] = {{TextAnchor::UpperCenter, 0.5f, 0}, {TextAnchor::UpperRight, 1, 0},
               {TextAnchor::MiddleLeft, 0, 0.5f},  {TextAnchor::MiddleCenter, 0.5f, 0.5f},
               {TextAnchor::MiddleRight, 1, 0.5f}, {TextAnchor::LowerLeft, 0, 1},
               {TextAnchor::LowerCenter, 0.5f, 1}, {TextAnchor::LowerRight, 1, 1}};
  for (const auto& c : cases) {
    const Rect bounds = Bounds(Layout(runs, In(rect, c.Anchor)));
    EXPECT_NEAR(bounds.XMin(), upperLeft.XMin() + spareX * c.X, 0.01f) << static_cast<int>(c.Anchor);
    EXPECT_NEAR(bounds.YMin(), upperLeft.YMin() - spareY * c.Y, 0.01f) << static_cast<int>(c.Anchor);
  }
}

TEST_F(TextLayoutTest, LinesBreakBetweenWordsToStayWithinTheWidth) {
  const auto runs = Plain("alpha beta gamma delta");
  // Measured in a rectangle wide enough not to wrap. At 0.45 of this width two lines cover just
  // 0.9 of the text, so a third is needed.
  const float oneLine = Layouter.PreferredSize(runs, In({0, 0, 1000, 100})).x;
  TextLayoutSettings settings = In({0, 0, oneLine * 0.45f, 100});
  const Engine::TextLayout wrapped = Layout(runs, settings);
  EXPECT_GE(wrapped.LineCount, 3);
  // The extra unit tolerates ink that reaches slightly past the edge.
  for (const auto& glyph : wrapped.Glyphs) EXPECT_LE(glyph.Quad.XMax(), settings.Rect.XMax() + 1);
  EXPECT_EQ(wrapped.Glyphs.size(), 19u);  // spaces draw nothing
  // Words are kept whole: every line starts with the first letter of a word.
  std::set<std::size_t> lineStarts;
  float lastTop = 1e9f;
  for (const auto& glyph : wrapped.Glyphs) {
    // A top more than 10 below the lowest one so far marks a new line; at size 20, smaller
    // differences are letters of unequal height. The first glyph counts too, since lastTop starts
    // huge. The words begin at characters 0, 6, 11 and 17.
    if (glyph.Quad.YMax() < lastTop - 10) lineStarts.insert(glyph.CharacterIndex);
    lastTop = std::min(lastTop, glyph.Quad.YMax());
  }
  for (std::size_t start : lineStarts) EXPECT_TRUE(start == 0 || start == 6 || start == 11 || start == 17) << start;

  settings.HorizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  EXPECT_EQ(Layout(runs, settings).LineCount, 1);
}

TEST_F(TextLayoutTest, WordsWiderThanTheLineAndChineseBreakBetweenCharacters) {
  const Engine::TextLayout word = Layout(Plain("Extinguisher"), In({0, 0, 40, 100}));
  EXPECT_GT(word.LineCount, 2);
  EXPECT_EQ(word.Glyphs.size(), 12u);
  // Full-width characters at size 20 advance about 20 units, so 45 units hold two of them and the
  // seven break without any space between them.
  const Engine::TextLayout chinese = Layout(Plain("消防员进入大楼"), In({0, 0, 45, 100}));
  EXPECT_GE(chinese.LineCount, 3);
  EXPECT_EQ(chinese.Glyphs.size(), 7u);
  for (const auto& glyph : chinese.Glyphs) EXPECT_LE(glyph.Quad.XMax(), 46);
}

TEST_F(TextLayoutTest, LineFeedsLineSpacingAndVerticalTruncation) {
  // The doubled feed makes an empty line that still counts, hence four lines.
  const auto runs = Plain("one\ntwo\n\nfour");
  TextLayoutSettings settings = In({0, 0, 500, 500});
  const Engine::TextLayout single = Layout(runs, settings);
  EXPECT_EQ(single.LineCount, 4);
  settings.LineSpacing = 2;
  const Engine::TextLayout doubled = Layout(runs, settings);
  EXPECT_NEAR(doubled.Size.y, 2 * single.Size.y, 0.01f);
  // The fourth line has three line steps above it, and each grows by one line height. If the
  // single block is 96 high, a line is 24 and the lowest ink drops by 72.
  EXPECT_NEAR(Bounds(doubled).YMin() - Bounds(single).YMin(), -3 * single.Size.y / 4, 0.01f);

  settings.LineSpacing = 1;
  // Room for one and a half lines, so the second does not fit whole and is dropped, leaving the
  // three letters of "one".
  settings.Rect = {0, 0, 500, single.Size.y / 4 * 1.5f};
  settings.VerticalOverflow = Engine::VerticalWrapMode::Truncate;
  const Engine::TextLayout truncated = Layout(runs, settings);
  ASSERT_EQ(truncated.Glyphs.size(), 3u);
  for (const auto& glyph : truncated.Glyphs) EXPECT_LT(glyph.CharacterIndex, 3u);
}

TEST_F(TextLayoutTest, RichTextRunsKeepTheirColoursAndSizes) {
  const auto runs = Markup("a<color=#ff0000>b<size=40>b</size></color><b>d</b>");
  const Engine::TextLayout layout = Layout(runs, In({0, 0, 500, 100}));
  ASSERT_EQ(layout.Glyphs.size(), 4u);
  EXPECT_EQ(layout.Glyphs[0].Color, Engine::Color::White());
  EXPECT_EQ(layout.Glyphs[1].Color, Engine::Color::Red());
  EXPECT_EQ(layout.Glyphs[2].Color, Engine::Color::Red());
  EXPECT_EQ(layout.Glyphs[3].Color, Engine::Color::White());
  // Size 40 against size 20 should double the height; 1.5 leaves slack for rounding to pixels.
  EXPECT_GT(layout.Glyphs[2].Quad.height, 1.5f * layout.Glyphs[1].Quad.height);
  // The larger run makes the line taller than a line of size 20 alone.
  EXPECT_GT(layout.Size.y, Layout(Markup("abd"), In({0, 0, 500, 100})).Size.y * 1.5f);
  // Bold draws from another face than regular.
  const Engine::TextLayout plain = Layout(Markup("d"), In({0, 0, 500, 100}));
  ASSERT_EQ(plain.Glyphs.size(), 1u);
  EXPECT_NE(plain.Glyphs[0].UvLowerLeft, layout.Glyphs[3].UvLowerLeft);
}

TEST_F(TextLayoutTest, MaxVisibleCharactersHidesTheRestWithoutMovingWhatShows) {
  const auto runs = Plain("Hold the line");
  TextLayoutSettings settings = In({0, 0, 60, 200});
  const Engine::TextLayout full = Layout(runs, settings);
  // The limit counts characters, not glyphs: the space uses up one of the six, so five glyphs
  // remain.
  settings.MaxVisibleCharacters = 6;  // "Hold t"
  const Engine::TextLayout typed = Layout(runs, settings);
  ASSERT_EQ(typed.Glyphs.size(), 5u);
  for (std::size_t i = 0; i < typed.Glyphs.size(); ++i) {
    EXPECT_LT(typed.Glyphs[i].CharacterIndex, 6u);
    EXPECT_EQ(typed.Glyphs[i].Quad, full.Glyphs[i].Quad);
  }
  // Hidden characters still take part in wrapping, so revealing text step by step does not reflow
  // it.
  EXPECT_EQ(typed.LineCount, full.LineCount);
  settings.MaxVisibleCharacters = 0;
  EXPECT_TRUE(Layout(runs, settings).Glyphs.empty());
}

TEST_F(TextLayoutTest, GlyphsAreRasterizedAtTheScreenSizeButSizedInLabelUnits) {
  TextLayoutSettings settings = In({0, 0, 500, 100});
  const Engine::TextLayout one = Layout(Plain("H"), settings);
  settings.PixelsPerUnit = 3;
  const Engine::TextLayout three = Layout(Plain("H"), settings);
  ASSERT_EQ(one.Glyphs.size(), 1u);
  ASSERT_EQ(three.Glyphs.size(), 1u);
  EXPECT_NEAR(three.Glyphs[0].Quad.height, one.Glyphs[0].Quad.height, 1);
  // V is larger at the lower edge of a glyph, hence this order of subtraction; 1024 turns the UV
  // height into texels.
  const float texelsOne = (one.Glyphs[0].UvLowerLeft.y - one.Glyphs[0].UvUpperRight.y) * 1024;
  const float texelsThree = (three.Glyphs[0].UvLowerLeft.y - three.Glyphs[0].UvUpperRight.y) * 1024;
  EXPECT_NEAR(texelsThree, 3 * texelsOne, 3);
  // The same letter at two pixel sizes takes two atlas entries.
  EXPECT_EQ(Atlas.RasterizedCount(), 2u);
}

TEST_F(TextLayoutTest, BrokenUtf8AndMissingFontsNeverFail) {
  // 0xFF cannot occur in UTF-8 and 0xC3 lacks its continuation byte; the valid "a" must still be
  // drawn.
  const Engine::TextLayout broken = Layout(Plain("a\xff\xc3"), In({0, 0, 500, 100}));
  EXPECT_GE(broken.Glyphs.size(), 1u);

  // Starts capturing before the library exists, so warnings from loading the fonts as well as from
  // the layout are seen.
  TestSupport::LogCapture log;
  Engine::FontSources missing;
  missing.Styled.fill("/nonexistent.ttf");
  missing.Fallback = "/nonexistent.ttc";
  Engine::FontLibrary none(missing);
  Engine::TextLayouter layouter(none, Atlas);
  const Engine::TextLayout layout = layouter.Layout(Plain("Fire 火"), In({0, 0, 500, 100}));
  EXPECT_TRUE(layout.Glyphs.empty());
  EXPECT_FALSE(log.Warnings().empty());
}

}  // namespace
