/*
 * Turns styled runs into positioned glyph quads. A Setter decodes the runs into characters with
 * faces and advances, splits them into lines and measures those; Layout then walks the lines from
 * the top down, moves a pen along each and fetches bitmaps from the atlas. Character indexes refer
 * to the whole plain text, line feeds included, in every step. Layout coordinates have y growing
 * upwards, while bitmap offsets and atlas rows grow downwards, so quads and texture coordinates
 * are flipped on the way.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/ui/text/font_library.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/utf8.h"

namespace Engine {
namespace {

constexpr std::size_t NoBreak = static_cast<std::size_t>(-1);

// Style points into the caller's runs, which must outlive the characters.
struct Character {
  char32_t Code = 0;
  const TextStyle* Style = nullptr;
  ResolvedGlyph Glyph;
  float Advance = 0;
  /// The kerning against the character before, applied when both stand on the same line.
  float Kern = 0;
};

// Covers characters [Begin, End). The line feed that ends a line is outside the range, while
// trailing spaces are inside it but not counted in Width.
struct Line {
  std::size_t Begin = 0;
  std::size_t End = 0;
  float Width = 0;
  float Ascent = 0;
  float Height = 0;
};

/// The code point of a well-formed sequence; a stray byte reads as the replacement character.
char32_t Decode(std::string_view text, std::size_t offset, std::size_t length) {
  const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[offset + i])); };
  if (length == 1) return byte(0) < 0x80 ? byte(0) : U'\uFFFD';
  // The mask strips the length marker from the lead byte: for three bytes it is 0x0F, so E4 B8 AD
  // gives 4, 0x38 and 0x2D, which join to U+4E2D.
  char32_t code = byte(0) & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (byte(i) & 0x3Fu);
  return code;
}

bool IsSpace(char32_t code) { return code == U' ' || code == U'\t' || code == U'\u3000'; }

/// Scripts written without spaces, where a line may break between any two characters.
bool BreaksAnywhere(char32_t code) {
  return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7AF) ||
         (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool Draws(char32_t code) { return code >= 0x20 && !IsSpace(code); }

// Does all its work in the constructor, in a fixed order: line breaking needs the advances from
// Read, and measuring needs the finished lines. It keeps a reference to the settings, so they must
// outlive it.
class Setter {
 public:
  Setter(FontLibrary& fonts, const std::vector<TextRun>& runs, const TextLayoutSettings& settings)
      : _fonts(fonts), _settings(settings) {
    Read(runs);
    BreakLines();
    Measure(runs);
  }

  const std::vector<Character>& Characters() const { return _characters; }
  const std::vector<Line>& Lines() const { return _lines; }
  Vector2 Size() const { return _size; }

 private:
  void Read(const std::vector<TextRun>& runs) {
    for (const TextRun& run : runs) {
      const std::string_view text = run.Text;
      const FontStyle style = FontLibrary::StyleOf(run.Style.Bold, run.Style.Italic);
      for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t length = Utf8::CharacterLength(text, offset);
        Character character;
        character.Code = Decode(text, offset, length);
        character.Style = &run.Style;
        // Control characters, tabs included, keep a null face, so they take no width and draw
        // nothing, yet still count as characters.
        if (character.Code >= 0x20) character.Glyph = _fonts.Resolve(character.Code, style);
        if (character.Glyph.Face != nullptr) {
          character.Advance = character.Glyph.Face->Advance(character.Glyph.Glyph, run.Style.Size);
          // Has to run before the character is appended, since the last element is taken as its
          // predecessor.
          character.Kern = KernAfterPrevious(character);
        }
        _characters.push_back(character);
        offset += length;
      }
    }
  }

  float KernAfterPrevious(const Character& character) const {
    if (_characters.empty()) return 0;
    const Character& previous = _characters.back();
    // Glyph numbers have meaning within one face, so pairs across faces get no kerning. This also
    // covers a predecessor without a face.
    if (previous.Glyph.Face != character.Glyph.Face || previous.Style->Size != character.Style->Size) return 0;
    return character.Glyph.Face->Kerning(previous.Glyph.Glyph, character.Glyph.Glyph, character.Style->Size);
  }

  /// The width of characters [begin, end) set on one line, trailing spaces left out.
  float Width(std::size_t begin, std::size_t end) const {
    while (end > begin && !Draws(_characters[end - 1].Code)) --end;
    float width = 0;
    // The first character's kerning is skipped because its predecessor stands on another line;
    // Layout moves its pen by the same rule.
    for (std::size_t i = begin; i < end; ++i) width += _characters[i].Advance + (i > begin ? _characters[i].Kern : 0);
    return width;
  }

  // Breaks greedily. With "aa bb", 10 units per character and a width of 40, the second b makes
  // 50; the last break opportunity is index 3, so the lines are [0, 3) and [3, 5). The first
  // measures 20, its trailing space left out.
  void BreakLines() {
    const bool wrap = _settings.HorizontalOverflow == HorizontalWrapMode::Wrap;
    std::size_t begin = 0;
    std::size_t breakAt = NoBreak;
    for (std::size_t i = 0; i < _characters.size(); ++i) {
      const char32_t code = _characters[i].Code;
      if (code == U'\n') {
        _lines.push_back({begin, i});
        begin = i + 1;
        breakAt = NoBreak;
        continue;
      }
      // Allows a break before such a character even after a Latin letter. It is set ahead of the
      // width test so that this character itself can move down.
      if (BreaksAnywhere(code) && i > begin) breakAt = i;
      // Requiring i > begin leaves at least one character on each line, however narrow the
      // rectangle. Spaces never force a break; they may hang past the edge.
      if (wrap && i > begin && !IsSpace(code) && Width(begin, i + 1) > _settings.Rect.width) {
        // A word too long for the line has no break opportunity and is split before the character
        // that overflows.
        const std::size_t next = breakAt != NoBreak && breakAt > begin ? breakAt : i;
        _lines.push_back({begin, next});
        begin = next;
        breakAt = NoBreak;
      }
      if (IsSpace(code) || BreaksAnywhere(code)) breakAt = i + 1;
    }
    // Text ending in a line feed gets a final empty line: "a" and a line feed give [0, 1) and [2,
    // 2).
    if (!_characters.empty()) _lines.push_back({begin, _characters.size()});
  }

  void Measure(const std::vector<TextRun>& runs) {
    const FontLineMetrics metrics = _fonts.LineMetrics();
    const float baseSize = runs.empty() ? 0 : runs.front().Style.Size;
    for (Line& line : _lines) {
      float size = 0;
      for (std::size_t i = line.Begin; i < line.End; ++i) size = std::max(size, _characters[i].Style->Size);
      // An empty line is as tall as the line feed that made it.
      if (line.End == line.Begin) size = line.Begin > 0 ? _characters[line.Begin - 1].Style->Size : baseSize;
      line.Width = Width(line.Begin, line.End);
      line.Ascent = metrics.Ascent * size;
      // Descent is negative, so subtracting it adds height. With ascent 0.8, descent -0.2, no gap,
      // size 20 and spacing 1.5, the line is 30 tall and its ascent is 16.
      line.Height = (metrics.Ascent - metrics.Descent + metrics.LineGap) * size * _settings.LineSpacing;
      _size.x = std::max(_size.x, line.Width);
      _size.y += line.Height;
    }
  }

  FontLibrary& _fonts;
  const TextLayoutSettings& _settings;
  std::vector<Character> _characters;
  std::vector<Line> _lines;
  Vector2 _size{0, 0};
};

// Applied to each line by its own width. A centred line wider than the rectangle overhangs both
// sides equally.
float LineLeft(const TextLayoutSettings& settings, float width) {
  switch (settings.Alignment) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return settings.Rect.Center().x - width / 2;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return settings.Rect.XMax() - width;
    default:
      return settings.Rect.XMin();
  }
}

// For a rectangle from y 0 to 100 and a block 30 tall, the top is 100 for upper, 65 for middle and
// 30 for lower alignment.
float BlockTop(const TextLayoutSettings& settings, float height) {
  switch (settings.Alignment) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
      return settings.Rect.Center().y + height / 2;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
      return settings.Rect.YMin() + height;
    default:
      return settings.Rect.YMax();
  }
}

bool FitsVertically(const TextLayoutSettings& settings, float top, float bottom) {
  // Absorbs rounding, so that a line exactly filling the rectangle is not dropped.
  constexpr float Slack = 0.01f;
  return settings.VerticalOverflow == VerticalWrapMode::Overflow ||
         (top <= settings.Rect.YMax() + Slack && bottom >= settings.Rect.YMin() - Slack);
}

}  // namespace

TextLayout TextLayouter::Layout(const std::vector<TextRun>& runs, const TextLayoutSettings& settings) {
  const Setter setter(_fonts, runs, settings);
  const std::vector<Character>& characters = setter.Characters();
  TextLayout layout;
  layout.Size = setter.Size();
  layout.LineCount = static_cast<int>(setter.Lines().size());
  float top = BlockTop(settings, layout.Size.y);
  for (const Line& line : setter.Lines()) {
    const float baseline = top - line.Ascent;
    const bool shows = FitsVertically(settings, top, top - line.Height);
    // Moves down for hidden lines too, so the remaining lines keep their places.
    top -= line.Height;
    if (!shows) continue;
    float pen = LineLeft(settings, line.Width);
    for (std::size_t i = line.Begin; i < line.End; ++i) {
      const Character& character = characters[i];
      if (i > line.Begin) pen += character.Kern;
      // Characters that fail this test still advance the pen below, which keeps the positions of
      // the others unchanged.
      if (i < settings.MaxVisibleCharacters && character.Glyph.Face != nullptr && Draws(character.Code)) {
        const float size = character.Style->Size;
        const int pixelSize =
            std::clamp(static_cast<int>(std::lround(size * settings.PixelsPerUnit)), 1, GlyphAtlas::MaxPixelSize);
        const AtlasGlyph& glyph = _atlas.Glyph(*character.Glyph.Face, character.Glyph.Glyph, pixelSize);
        if (glyph.Width > 0) {
          const GlyphAtlasPage& page = _atlas.Pages()[static_cast<std::size_t>(glyph.Page)];
          // Undoes the rounding to whole pixels: size 12.5 at 1.5 pixels per unit is 18.75,
          // rasterized at 19, and each pixel then covers 12.5 / 19 units, so the quad keeps the
          // requested size.
          const float unitsPerPixel = size / static_cast<float>(pixelSize);
          LaidOutGlyph placed;
          placed.Quad.width = static_cast<float>(glyph.Width) * unitsPerPixel;
          placed.Quad.height = static_cast<float>(glyph.Height) * unitsPerPixel;
          placed.Quad.x = pen + static_cast<float>(glyph.OffsetX) * unitsPerPixel;
          // OffsetY runs down from the baseline to the bitmap's top. With an offset of -12, a
          // height of 12 and one unit per pixel, the quad's bottom lies on the baseline.
          placed.Quad.y = baseline - static_cast<float>(glyph.OffsetY) * unitsPerPixel - placed.Quad.height;
          placed.Page = glyph.Page;
          const auto pageWidth = static_cast<float>(page.Width);
          const auto pageHeight = static_cast<float>(page.Height);
          // Row 0 is the glyph's top, so the lower corner takes the larger v.
          placed.UvLowerLeft = {static_cast<float>(glyph.X) / pageWidth,
                                static_cast<float>(glyph.Y + glyph.Height) / pageHeight};
          placed.UvUpperRight = {static_cast<float>(glyph.X + glyph.Width) / pageWidth,
                                 static_cast<float>(glyph.Y) / pageHeight};
          placed.Color = character.Style->Color;
          placed.CharacterIndex = i;
          layout.Glyphs.push_back(placed);
        }
      }
      pen += character.Advance;
    }
  }
  return layout;
}

// Takes the settings by value to switch wrapping off without touching the caller's. Line spacing
// still counts, the rectangle has no influence, and no glyph is rasterized.
Vector2 TextLayouter::PreferredSize(const std::vector<TextRun>& runs, TextLayoutSettings settings) {
  settings.HorizontalOverflow = HorizontalWrapMode::Overflow;
  return Setter(_fonts, runs, settings).Size();
}

}  // namespace Engine
