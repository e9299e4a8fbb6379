/*
 * Loads the system fonts into a FontLibrary and checks which face and glyph a character resolves
 * to, including the fallback for Chinese and the behaviour when font files are absent. Most tests
 * need real fonts on the machine, since they look at the faces, bitmaps and kerning they deliver.
 */
#include "engine/ui/text/font_library.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/log_capture.h"

namespace {

using Engine::FontLibrary;
using Engine::FontStyle;

TEST(FontLibraryTest, EveryScriptOfTheGameFindsAFaceWithInk) {
  FontLibrary fonts(FontLibrary::SystemFonts());
  const struct {
    char32_t Character;
    const char* What;
  } cases[] = {
      {U'A', "Latin"}, {U'é', "Latin with accent"}, {U'Ж', "Cyrillic"}, {U'火', "Chinese"}, {U'楼', "Chinese"}};
  for (const auto& c : cases) {
    const Engine::ResolvedGlyph resolved = fonts.Resolve(c.Character, FontStyle::Regular);
    ASSERT_NE(resolved.Face, nullptr) << c.What;
    const Engine::GlyphBitmap bitmap = resolved.Face->Rasterize(resolved.Glyph, 24);
    EXPECT_GT(bitmap.Width, 0) << c.What;
    EXPECT_GT(bitmap.Height, 0) << c.What;
    // A size alone would also fit an empty bitmap; at least one pixel must be more than half
    // covered.
    EXPECT_TRUE(std::any_of(bitmap.Coverage.begin(), bitmap.Coverage.end(), [](auto v) { return v > 128; })) << c.What;
  }
}

// Latin letters get a different face for each of the three styles, while 火 comes from one shared
// fallback face, so bold Chinese resolves to the same face as regular.
TEST(FontLibraryTest, StylesUseTheirOwnFaceAndChineseFallsBackWhateverTheStyle) {
  FontLibrary fonts(FontLibrary::SystemFonts());
  const Engine::Font* regular = fonts.Resolve(U'a', FontStyle::Regular).Face;
  const Engine::Font* bold = fonts.Resolve(U'a', FontStyle::Bold).Face;
  const Engine::Font* italic = fonts.Resolve(U'a', FontStyle::Italic).Face;
  ASSERT_NE(regular, nullptr);
  EXPECT_NE(bold, regular);
  EXPECT_NE(italic, regular);
  EXPECT_NE(italic, bold);
  const Engine::Font* chineseBold = fonts.Resolve(U'火', FontStyle::Bold).Face;
  ASSERT_NE(chineseBold, nullptr);
  EXPECT_EQ(chineseBold, fonts.Resolve(U'火', FontStyle::Regular).Face);
  EXPECT_NE(chineseBold, regular);
}

// Six lookups ask for the same two files, yet each failure is reported once, so a missing font
// cannot flood the log. Line metrics remain usable without a face: ascent above the baseline,
// descent negative below it.
TEST(FontLibraryTest, AMissingFileWarnsOnceAndItsCharactersResolveToNothing) {
  TestSupport::LogCapture log;
  Engine::FontSources sources;
  sources.Styled.fill("/nonexistent/font.ttf");
  sources.Fallback = "/nonexistent/fallback.ttc";
  FontLibrary fonts(sources);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(fonts.Resolve(U'A', FontStyle::Regular).Face, nullptr);
    EXPECT_EQ(fonts.Resolve(U'火', FontStyle::Regular).Face, nullptr);
  }
  EXPECT_EQ(log.Warnings().size(), 2u);  // the regular face and the fallback, once each
  const Engine::FontLineMetrics metrics = fonts.LineMetrics();
  EXPECT_GT(metrics.Ascent, 0);
  EXPECT_LT(metrics.Descent, 0);
}

// A and V slant alongside each other, so the pair is drawn closer together and its kerning is
// negative. The glyph numbers are those of a face, so both letters are resolved in the same style.
TEST(FontLibraryTest, KerningComesFromTheFontWhereItHasPairs) {
  FontLibrary fonts(FontLibrary::SystemFonts());
  const Engine::ResolvedGlyph a = fonts.Resolve(U'A', FontStyle::Regular);
  const Engine::ResolvedGlyph v = fonts.Resolve(U'V', FontStyle::Regular);
  ASSERT_NE(a.Face, nullptr);
  EXPECT_LT(a.Face->Kerning(a.Glyph, v.Glyph, 40), 0);
}

}  // namespace
