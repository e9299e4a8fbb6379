#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace Engine {

/// How a stretch of rich text looks.
struct TextStyle {
  bool Bold = false;
  bool Italic = false;
  Engine::Color Color = Engine::Color::White();
  /// Font size in canvas units.
  float Size = 14;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// A stretch of text (UTF-8, tags removed) in one style.
struct TextRun {
  std::string Text;
  TextStyle Style;

  friend bool operator==(const TextRun&, const TextRun&) = default;
};

/// The markup of rich-text labels. Tags: <b>…</b> bold, <i>…</i> italic, <color=X>…</color> with X
/// a colour as HtmlColor reads it (optionally in quotes), <size=N>…</size> with N a positive font
/// size. Tags nest; a closing tag ends the innermost open tag of its kind. Tag names ignore case.
/// Anything else in angle brackets — unknown tags, bad values, a closing tag with nothing open —
/// is text and shows as written.
class RichTextMarkup {
 public:
  RichTextMarkup() = delete;

  /// The runs of the markup over the base style, in order; neighbouring runs differ in style and
  /// none is empty.
  static std::vector<TextRun> Parse(std::string_view markup, const TextStyle& base);
  /// The runs cut after `maxCharacters` characters (code points).
  static std::vector<TextRun> Truncate(std::vector<TextRun> runs, std::size_t maxCharacters);
  /// The runs' text joined.
  static std::string PlainText(const std::vector<TextRun>& runs);
};

}  // namespace Engine
