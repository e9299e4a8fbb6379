#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A glyph drawn as 8-bit coverage, top row first. The offsets place the bitmap's top-left corner
/// relative to the pen on the baseline, in pixels with y growing downwards.
struct GlyphBitmap {
  int Width = 0;
  int Height = 0;
  int OffsetX = 0;
  int OffsetY = 0;
  std::vector<std::uint8_t> Coverage;
};

/// Line metrics of a font per unit of font size (the em): ascent above the baseline (positive),
/// descent below it (negative) and the extra gap between lines.
struct FontLineMetrics {
  float Ascent = 0.8f;
  float Descent = -0.2f;
  float LineGap = 0;
};

/// One TrueType face read from a font file (a collection file holds several, chosen by index).
/// Sizes are em sizes: a font size of 20 makes the em square 20 units (or pixels) tall.
class Font {
 public:
  /// The face, or null with the reason in `error` when the file cannot be read or is no font.
  static std::unique_ptr<Font> Load(const std::filesystem::path& path, int faceIndex, std::string* error);

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  /// Distinguishes faces in caches keyed by face.
  std::uint32_t Id() const { return _id; }
  const std::filesystem::path& Path() const { return _path; }

  /// The face's glyph for a character, 0 when it has none.
  int GlyphIndex(char32_t character) const;
  FontLineMetrics LineMetrics() const;
  /// How far the pen moves after the glyph, at the size.
  float Advance(int glyph, float size) const;
  /// The extra pen move between two glyphs set next to each other (0 without kerning data).
  float Kerning(int left, int right, float size) const;
  /// The glyph's coverage at an em size in whole pixels.
  GlyphBitmap Rasterize(int glyph, int pixelSize) const;

 private:
  struct Face;
  Font(std::filesystem::path path, std::vector<unsigned char> data, std::unique_ptr<Face> face);
  float Scale(float size) const;

  std::uint32_t _id;
  std::filesystem::path _path;
  std::vector<unsigned char> _data;
  std::unique_ptr<Face> _face;
};

}  // namespace Engine
