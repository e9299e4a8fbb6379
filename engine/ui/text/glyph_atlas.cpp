/*
 * Caches rasterized glyphs and packs their bitmaps into coverage pages, left to right on shelves
 * stacked down the last page. A lookup that misses rasterizes the glyph, reserves a padded block,
 * copies the rows in and raises the page's revision. Nothing is evicted, so placements stay valid
 * for the atlas's lifetime.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>

namespace Engine {
namespace {

/// Empty texels kept around each glyph so that filtering never reads a neighbour.
constexpr int Padding = 1;

// The glyph fills the low 32 bits, the size the next 11 (enough for 1024), and the face id starts
// at bit 43. Keys stay distinct while ids fit in the remaining 21 bits.
std::uint64_t Key(const Font& face, int glyph, int pixelSize) {
  return (static_cast<std::uint64_t>(face.Id()) << 43) ^ (static_cast<std::uint64_t>(pixelSize) << 32) ^
         static_cast<std::uint32_t>(glyph);
}

}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize) : _pageSize(std::max(pageSize, 16)) {}

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

const AtlasGlyph& GlyphAtlas::Glyph(const Font& face, int glyph, int pixelSize) {
  // Must precede the key, so that sizes 1024 and 2000 share one entry and the size stays within
  // its bits.
  pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
  const std::uint64_t key = Key(face, glyph, pixelSize);
  if (auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;
  // References to map elements survive rehashing, so a returned glyph stays valid as more are
  // added.
  return _glyphs.emplace(key, Pack(face.Rasterize(glyph, pixelSize))).first->second;
}

AtlasGlyph GlyphAtlas::Pack(const GlyphBitmap& bitmap) {
  AtlasGlyph placed;
  placed.OffsetX = bitmap.OffsetX;
  placed.OffsetY = bitmap.OffsetY;
  if (bitmap.Width == 0 || bitmap.Height == 0) return placed;
  // An 8 by 12 glyph reserves 10 by 14; a block at (0, 0) puts its ink at (1, 1).
  Reserve(bitmap.Width + 2 * Padding, bitmap.Height + 2 * Padding, placed.Page, placed.X, placed.Y);
  placed.X += Padding;
  placed.Y += Padding;
  placed.Width = bitmap.Width;
  placed.Height = bitmap.Height;
  // Taken after Reserve, which may grow the page vector and move its elements.
  GlyphAtlasPage& page = _pages[static_cast<std::size_t>(placed.Page)];
  for (int row = 0; row < bitmap.Height; ++row) {
    const auto source = static_cast<std::size_t>(row) * static_cast<std::size_t>(bitmap.Width);
    const auto target = static_cast<std::size_t>(placed.Y + row) * static_cast<std::size_t>(page.Width) +
                        static_cast<std::size_t>(placed.X);
    std::memcpy(page.Coverage.data() + target, bitmap.Coverage.data() + source, static_cast<std::size_t>(bitmap.Width));
  }
  ++page.Revision;
  return placed;
}

void GlyphAtlas::Reserve(int width, int height, int& page, int& x, int& y) {
  if (width > _pageSize || height > _pageSize) {
    // A page of its own, after which packing goes on in a fresh standard page.
    OpenPage(width, height);
    page = static_cast<int>(_pages.size()) - 1;
    x = 0;
    y = 0;
    // The shelf limits assume the last page has the standard size, so an oversized page must not
    // stay last.
    OpenPage(_pageSize, _pageSize);
    return;
  }
  if (_pages.empty()) OpenPage(_pageSize, _pageSize);
  // On a 64-texel page, a cursor at 60 and a width of 10 exceed the edge, so a new shelf starts
  // below the tallest block of this one.
  if (_cursorX + width > _pageSize) {
    _shelfY += _shelfHeight;
    _shelfHeight = 0;
    _cursorX = 0;
  }
  if (_shelfY + height > _pageSize) OpenPage(_pageSize, _pageSize);
  page = static_cast<int>(_pages.size()) - 1;
  x = _cursorX;
  y = _shelfY;
  _cursorX += width;
  _shelfHeight = std::max(_shelfHeight, height);
}

void GlyphAtlas::OpenPage(int width, int height) {
  GlyphAtlasPage page;
  page.Width = width;
  page.Height = height;
  page.Coverage.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  _pages.push_back(std::move(page));
  _shelfY = 0;
  _shelfHeight = 0;
  _cursorX = 0;
}

}  // namespace Engine
