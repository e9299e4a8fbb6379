/*
 * Reads a font file whole into memory, has stb_truetype parse one face of it, and answers glyph,
 * metric and bitmap queries from that face. Load does every check that can fail before it
 * constructs a Font, so the query methods use the parsed face without testing it. The file's
 * distances are in font units, and each query brings them to the requested em size through Scale.
 * Results are not cached here.
 */
#include "engine/ui/text/font.h"

#include <atomic>
#include <fstream>
#include <system_error>

// The one translation unit that holds the TrueType rasterizer; its functions stay private here.
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace Engine {
namespace {

// Starts at 1 and counts atomically, so faces loaded on different threads still get distinct ids.
std::uint32_t NextFontId() {
  static std::atomic<std::uint32_t> next{1};
  return next++;
}

// An empty result stands for every failure, and for an empty file. The error test must come before
// the allocation, because a failed size query returns the largest possible value.
std::vector<unsigned char> ReadBytes(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  std::ifstream file(path, std::ios::binary);
  if (error || !file) return {};
  std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (file.gcount() != static_cast<std::streamsize>(bytes.size())) return {};
  return bytes;
}

}  // namespace

struct Font::Face {
  stbtt_fontinfo Info{};
};

std::unique_ptr<Font> Font::Load(const std::filesystem::path& path, int faceIndex, std::string* error) {
  auto fail = [&](const std::string& reason) -> std::unique_ptr<Font> {
    if (error != nullptr) *error = reason;
    return nullptr;
  };
  std::vector<unsigned char> data = ReadBytes(path);
  if (data.empty()) return fail("cannot read the font file " + path.string());
  const int offset = stbtt_GetFontOffsetForIndex(data.data(), faceIndex);
  if (offset < 0) return fail("no face " + std::to_string(faceIndex) + " in " + path.string());
  auto face = std::make_unique<Face>();
  // Stores the data pointer in Info without copying the bytes, so the Font has to keep them as
  // long as the face.
  if (stbtt_InitFont(&face->Info, data.data(), offset) == 0) return fail("not a TrueType font: " + path.string());
  // The face points into `data`; moving the vector keeps its buffer where it is.
  return std::unique_ptr<Font>(new Font(path, std::move(data), std::move(face)));
}

Font::Font(std::filesystem::path path, std::vector<unsigned char> data, std::unique_ptr<Face> face)
    : _id(NextFontId()), _path(std::move(path)), _data(std::move(data)), _face(std::move(face)) {}

// Defined here because destroying the unique_ptr needs the complete Face type, which the header
// only declares.
Font::~Font() = default;

int Font::GlyphIndex(char32_t character) const {
  return stbtt_FindGlyphIndex(&_face->Info, static_cast<int>(character));
}

// With 2048 units per em, a stored ascent of 1536 becomes 0.75. Descent keeps its negative sign.
FontLineMetrics Font::LineMetrics() const {
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  stbtt_GetFontVMetrics(&_face->Info, &ascent, &descent, &lineGap);
  const float perEm = Scale(1);
  return {static_cast<float>(ascent) * perEm, static_cast<float>(descent) * perEm, static_cast<float>(lineGap) * perEm};
}

float Font::Advance(int glyph, float size) const {
  int advance = 0;
  int leftBearing = 0;
  stbtt_GetGlyphHMetrics(&_face->Info, glyph, &advance, &leftBearing);
  return static_cast<float>(advance) * Scale(size);
}

float Font::Kerning(int left, int right, float size) const {
  return static_cast<float>(stbtt_GetGlyphKernAdvance(&_face->Info, left, right)) * Scale(size);
}

GlyphBitmap Font::Rasterize(int glyph, int pixelSize) const {
  const float scale = Scale(static_cast<float>(pixelSize));
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  stbtt_GetGlyphBitmapBox(&_face->Info, glyph, scale, scale, &x0, &y0, &x1, &y1);
  GlyphBitmap bitmap;
  // A glyph without an outline, such as a space, has an empty box and yields a zero-sized bitmap.
  if (x1 <= x0 || y1 <= y0) return bitmap;
  bitmap.Width = x1 - x0;
  bitmap.Height = y1 - y0;
  bitmap.OffsetX = x0;
  bitmap.OffsetY = y0;
  bitmap.Coverage.assign(static_cast<std::size_t>(bitmap.Width) * static_cast<std::size_t>(bitmap.Height), 0);
  // The stride equals the width, so rows are tightly packed.
  stbtt_MakeGlyphBitmap(&_face->Info, bitmap.Coverage.data(), bitmap.Width, bitmap.Height, bitmap.Width, scale, scale,
                        glyph);
  return bitmap;
}

float Font::Scale(float size) const { return stbtt_ScaleForMappingEmToPixels(&_face->Info, size); }

}  // namespace Engine
