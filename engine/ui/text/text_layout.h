#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/ui/rich_text_markup.h"
#include "engine/ui/text_anchor.h"

namespace Engine {

class FontLibrary;
class GlyphAtlas;

enum class HorizontalWrapMode {
  /// Lines break between words (or between Chinese characters) to stay within the width.
  Wrap,
  /// Lines only break at line feeds and may run past the rectangle.
  Overflow,
};

enum class VerticalWrapMode {
  /// Lines that do not fit entirely in the rectangle are left out.
  Truncate,
  /// Every line shows, past the rectangle if need be.
  Overflow,
};

/// Where and how text is set. Units are the label's own (canvas units); `PixelsPerUnit` is how
/// many screen pixels one unit covers, so glyphs are rasterized sharp at the size they appear.
struct TextLayoutSettings {
  Engine::Rect Rect;
  TextAnchor Alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode HorizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode VerticalOverflow = VerticalWrapMode::Overflow;
  /// Multiplies the distance between baselines.
  float LineSpacing = 1;
  float PixelsPerUnit = 1;
  /// Characters (code points of the plain text) past this count are laid out but not drawn, so
  /// that text typed out character by character never moves.
  std::size_t MaxVisibleCharacters = std::numeric_limits<std::size_t>::max();
};

/// A glyph quad in the label's units with the atlas page and texture coordinates it draws from.
struct LaidOutGlyph {
  Engine::Rect Quad;
  int Page = 0;
  /// Texture coordinates (0..1 of the page) at the quad's lower-left and upper-right corners.
  Vector2 UvLowerLeft{0, 0};
  Vector2 UvUpperRight{0, 0};
  Engine::Color Color = Engine::Color::White();
  /// The character's position in the plain text.
  std::size_t CharacterIndex = 0;
};

struct TextLayout {
  /// The drawn glyphs, in text order.
  std::vector<LaidOutGlyph> Glyphs;
  /// The lines' extent: the widest line (trailing spaces excluded) by the lines' total height.
  Vector2 Size{0, 0};
  int LineCount = 0;
};

/// Sets styled runs of text into lines: faces by style with fallback for missing characters,
/// kerning, breaking at the width, alignment in the rectangle and line spacing.
class TextLayouter {
 public:
  TextLayouter(FontLibrary& fonts, GlyphAtlas& atlas) : _fonts(fonts), _atlas(atlas) {}

  TextLayout Layout(const std::vector<TextRun>& runs, const TextLayoutSettings& settings);
  /// The size the text needs on one line per line feed, without breaking.
  Vector2 PreferredSize(const std::vector<TextRun>& runs, TextLayoutSettings settings);

 private:
  FontLibrary& _fonts;
  GlyphAtlas& _atlas;
};

}  // namespace Engine
