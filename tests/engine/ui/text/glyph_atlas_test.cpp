/*
 * Checks that GlyphAtlas rasterizes a glyph once per size, packs bitmaps onto pages without
 * overlap and opens further pages when one is full. Each test fills its own atlas, with faces and
 * glyph numbers resolved by the fixture's font library. Results are judged by the returned
 * rectangles, the pages' coverage and the count of rasterized glyphs.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/text/font_library.h"

namespace {

using Engine::FontLibrary;
using Engine::FontStyle;
using Engine::GlyphAtlas;

class GlyphAtlasTest : public ::testing::Test {
 protected:
  const Engine::Font& Face(char32_t character) {
    const Engine::Font* face = _fonts.Resolve(character, FontStyle::Regular).Face;
    EXPECT_NE(face, nullptr);
    return *face;
  }
  int GlyphOf(char32_t character) { return _fonts.Resolve(character, FontStyle::Regular).Glyph; }

  /// Whether the glyph's rectangle on its page holds ink.
  static bool HasInk(const GlyphAtlas& atlas, const Engine::AtlasGlyph& glyph) {
    // The page number indexes the atlas's pages, so this works only for glyphs that were given a
    // page; a space has -1.
    const Engine::GlyphAtlasPage& page = atlas.Pages()[static_cast<std::size_t>(glyph.Page)];
    for (int y = glyph.Y; y < glyph.Y + glyph.Height; ++y) {
      for (int x = glyph.X; x < glyph.X + glyph.Width; ++x) {
        // Coverage is stored row by row, and ink means a pixel more than half covered.
        if (page.Coverage[static_cast<std::size_t>(y * page.Width + x)] > 128) return true;
      }
    }
    return false;
  }

 private:
  FontLibrary _fonts{FontLibrary::SystemFonts()};
};

TEST_F(GlyphAtlasTest, AGlyphIsRasterizedOnceAndReused) {
  GlyphAtlas atlas;
  const Engine::AtlasGlyph& first = atlas.Glyph(Face(U'A'), GlyphOf(U'A'), 20);
  const std::uint64_t revision = atlas.Pages().at(0).Revision;
  const Engine::AtlasGlyph& again = atlas.Glyph(Face(U'A'), GlyphOf(U'A'), 20);
  // The same address shows that the second request found the stored entry; the unchanged count and
  // revision show that nothing was drawn or written again.
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(atlas.RasterizedCount(), 1u);
  EXPECT_EQ(atlas.Pages().at(0).Revision, revision);
  // Another size is another bitmap.
  const Engine::AtlasGlyph& larger = atlas.Glyph(Face(U'A'), GlyphOf(U'A'), 40);
  EXPECT_EQ(atlas.RasterizedCount(), 2u);
  // The first reference is read after another glyph was added, so entries must stay in place as
  // the atlas grows.
  EXPECT_GT(larger.Height, first.Height);
}

TEST_F(GlyphAtlasTest, LatinCyrillicAndChineseGlyphsLandWithInkAndDoNotOverlap) {
  GlyphAtlas atlas;
  std::vector<Engine::AtlasGlyph> placed;
  for (char32_t character : {U'W', U'Я', U'火', U'g'}) {
    const Engine::AtlasGlyph& glyph = atlas.Glyph(Face(character), GlyphOf(character), 32);
    ASSERT_GT(glyph.Width, 0);
    EXPECT_TRUE(HasInk(atlas, glyph));
    placed.push_back(glyph);
  }
  for (std::size_t i = 0; i < placed.size(); ++i) {
    for (std::size_t j = i + 1; j < placed.size(); ++j) {
      const auto& a = placed[i];
      const auto& b = placed[j];
      // Two glyphs are apart if they are on different pages or one ends before the other begins on
      // either axis. Touching edges are allowed, because the end is exclusive.
      const bool apart = a.Page != b.Page || a.X + a.Width <= b.X || b.X + b.Width <= a.X || a.Y + a.Height <= b.Y ||
                         b.Y + b.Height <= a.Y;
      EXPECT_TRUE(apart) << i << " and " << j;
    }
  }
}

// With no ink there is nothing to pack: the entry has no width, its page is -1 and no page is
// created for it.
TEST_F(GlyphAtlasTest, ASpaceTakesNoRoom) {
  GlyphAtlas atlas;
  const Engine::AtlasGlyph& space = atlas.Glyph(Face(U' '), GlyphOf(U' '), 20);
  EXPECT_EQ(space.Width, 0);
  EXPECT_EQ(space.Page, -1);
  EXPECT_TRUE(atlas.Pages().empty());
}

TEST_F(GlyphAtlasTest, AFullPageIsFollowedByANewOneAndAHugeGlyphGetsItsOwn) {
  GlyphAtlas atlas(64);
  // Twenty sizes of M, from 20 to 39, are more than a 64-wide page can hold, so at least a second
  // page is needed.
  for (int size = 20; size < 40; ++size) atlas.Glyph(Face(U'M'), GlyphOf(U'M'), size);
  ASSERT_GT(atlas.Pages().size(), 1u);
  for (const auto& page : atlas.Pages()) EXPECT_EQ(page.Width, 64);
  const Engine::AtlasGlyph& huge = atlas.Glyph(Face(U'M'), GlyphOf(U'M'), 200);
  // At size 200 the glyph is too large for a normal page, so its page must be at least as big as
  // the glyph itself.
  const auto& own = atlas.Pages().at(static_cast<std::size_t>(huge.Page));
  EXPECT_GE(own.Width, huge.Width);
  EXPECT_GE(own.Height, huge.Height);
  EXPECT_TRUE(HasInk(atlas, huge));
  // Packing goes on after it without touching it.
  const Engine::AtlasGlyph& after = atlas.Glyph(Face(U'x'), GlyphOf(U'x'), 20);
  EXPECT_NE(after.Page, huge.Page);
}

}  // namespace
