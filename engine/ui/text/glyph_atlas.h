#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/ui/text/font.h"

namespace Engine {

/// One texture page of the atlas: 8-bit coverage, row 0 first. `Revision` grows whenever glyphs
/// are added, so a GPU copy knows when to upload again.
struct GlyphAtlasPage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Coverage;
  std::uint64_t Revision = 0;
};

/// Where a glyph lies in the atlas (texels of its page, top row at `Y`) and how it sits on the
/// pen (see GlyphBitmap). Glyphs without ink (spaces) have a zero size and no page.
struct AtlasGlyph {
  int Page = -1;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  int OffsetX = 0;
  int OffsetY = 0;
};

/// Glyph bitmaps packed into pages on demand, each (face, pixel size, glyph) rasterized once and
/// kept. A full page is followed by a new one; a glyph larger than a page gets a page of its own.
class GlyphAtlas {
 public:
  static constexpr int DefaultPageSize = 1024;

  explicit GlyphAtlas(int pageSize = DefaultPageSize);

  /// The atlas the UI draws with.
  static GlyphAtlas& Shared();

  /// The glyph at an em size in pixels (clamped to 1..MaxPixelSize), rasterized on first use.
  const AtlasGlyph& Glyph(const Font& face, int glyph, int pixelSize);
  const std::vector<GlyphAtlasPage>& Pages() const { return _pages; }
  /// How many glyphs were rasterized so far.
  std::size_t RasterizedCount() const { return _glyphs.size(); }

  static constexpr int MaxPixelSize = 1024;

 private:
  AtlasGlyph Pack(const GlyphBitmap& bitmap);
  /// A free spot for a w x h block (padding included) on the last page, opening a page when needed.
  void Reserve(int width, int height, int& page, int& x, int& y);
  void OpenPage(int width, int height);

  int _pageSize;
  std::vector<GlyphAtlasPage> _pages;
  std::unordered_map<std::uint64_t, AtlasGlyph> _glyphs;
  // Shelf packing on the last page: the current shelf's top, height and next free x.
  int _shelfY = 0;
  int _shelfHeight = 0;
  int _cursorX = 0;
};

}  // namespace Engine
