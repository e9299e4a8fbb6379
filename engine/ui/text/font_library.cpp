/*
 * Chooses the face that draws each character from five slots: four styled faces followed by one
 * fallback. Constructing the library just records paths; Face loads a slot when Resolve or
 * LineMetrics first asks for it and remembers the outcome. The slots are changed without locking,
 * so calls on one library must not overlap.
 */
#include "engine/ui/text/font_library.h"

#include <string>

#include "engine/core/log.h"

namespace Engine {

// Style values double as slot indexes, so Styled must follow the order of the FontStyle
// enumerators.
FontLibrary::FontLibrary(FontSources sources) {
  for (std::size_t style = 0; style < sources.Styled.size(); ++style) _slots[style].Path = sources.Styled[style];
  _slots[FallbackSlot].Path = sources.Fallback;
  _slots[FallbackSlot].FaceIndex = sources.FallbackFaceIndex;
}

FontSources FontLibrary::SystemFonts() {
  const std::filesystem::path dejaVu = "/usr/share/fonts/truetype/dejavu";
  FontSources sources;
  sources.Styled = {dejaVu / "DejaVuSans.ttf", dejaVu / "DejaVuSans-Bold.ttf", dejaVu / "DejaVuSans-Oblique.ttf",
                    dejaVu / "DejaVuSans-BoldOblique.ttf"};
  sources.Fallback = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  sources.FallbackFaceIndex = 0;
  return sources;
}

FontLibrary& FontLibrary::Shared() {
  static FontLibrary library(SystemFonts());
  return library;
}

FontStyle FontLibrary::StyleOf(bool bold, bool italic) {
  if (bold) return italic ? FontStyle::BoldItalic : FontStyle::Bold;
  return italic ? FontStyle::Italic : FontStyle::Regular;
}

// Glyph 0 means the face lacks the character, so the search moves on. A bold Chinese character
// missing from the bold and regular faces ends up with the fallback's glyph.
ResolvedGlyph FontLibrary::Resolve(char32_t character, FontStyle style) {
  const std::array<std::size_t, 3> order{static_cast<std::size_t>(style), static_cast<std::size_t>(FontStyle::Regular),
                                         FallbackSlot};
  for (std::size_t slot : order) {
    const Font* face = Face(_slots[slot]);
    if (face == nullptr) continue;
    if (const int glyph = face->GlyphIndex(character); glyph != 0) return {face, glyph};
  }
  return {};
}

FontLineMetrics FontLibrary::LineMetrics() {
  if (const Font* face = Face(_slots[static_cast<std::size_t>(FontStyle::Regular)])) return face->LineMetrics();
  if (const Font* face = Face(_slots[FallbackSlot])) return face->LineMetrics();
  return {};
}

const Font* FontLibrary::Face(Slot& slot) {
  if (!slot.Tried) {
    // Set before loading so that a failure is remembered too; otherwise each lookup would read the
    // file and warn again.
    slot.Tried = true;
    std::string error;
    slot.Face = Font::Load(slot.Path, slot.FaceIndex, &error);
    if (slot.Face == nullptr) Log::Warning("Font not loaded, its characters will not be drawn: " + error);
  }
  return slot.Face.get();
}

}  // namespace Engine
