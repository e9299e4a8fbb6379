#pragma once

#include <array>
#include <filesystem>
#include <memory>

#include "engine/ui/text/font.h"

namespace Engine {

enum class FontStyle { Regular, Bold, Italic, BoldItalic };

/// The font files labels draw with: one face per style and a fallback face for characters the
/// styled faces lack (Chinese).
struct FontSources {
  std::array<std::filesystem::path, 4> Styled;
  std::filesystem::path Fallback;
  int FallbackFaceIndex = 0;
};

/// The face that draws a character and its glyph there; a null face when no face has it.
struct ResolvedGlyph {
  const Font* Face = nullptr;
  int Glyph = 0;
};

/// The faces labels draw with, each loaded the first time it is needed and kept for the run. A
/// file that cannot be loaded logs one warning; its characters then come from the next face that
/// has them, or are not drawn at all.
class FontLibrary {
 public:
  explicit FontLibrary(FontSources sources);
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  /// DejaVu Sans in its four styles, with WenQuanYi Micro Hei as the fallback.
  static FontSources SystemFonts();
  /// The library over the system fonts that the UI draws with.
  static FontLibrary& Shared();

  static FontStyle StyleOf(bool bold, bool italic);

  /// The styled face when it has the character, else the regular face, else the fallback.
  ResolvedGlyph Resolve(char32_t character, FontStyle style);
  /// Line metrics of the regular face (or of the fallback, or typical ones when neither loads).
  FontLineMetrics LineMetrics();

 private:
  struct Slot {
    std::filesystem::path Path;
    int FaceIndex = 0;
    bool Tried = false;
    std::unique_ptr<Font> Face;
  };
  const Font* Face(Slot& slot);

  static constexpr std::size_t FallbackSlot = 4;
  std::array<Slot, 5> _slots;
};

}  // namespace Engine
