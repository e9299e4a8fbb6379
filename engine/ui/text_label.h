#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_anchor.h"

namespace Engine {

/// What both kinds of text label share: the UTF-8 text, the font size in canvas units and the
/// alignment in the rectangle. The text is read with `GetText` (a `Text()` getter would clash with
/// the basic label's class name).
class TextLabel : public Graphic {
 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  float FontSize() const { return _fontSize; }
  /// Non-positive or non-finite sizes throw ArgumentOutOfRangeError.
  void SetFontSize(float size);
  TextAnchor Alignment() const { return _alignment; }
  void SetAlignment(TextAnchor alignment) { _alignment = alignment; }

 protected:
  TextLabel() = default;
  TextLabel(const TextLabel&) = default;

 private:
  std::string _text;
  float _fontSize = 14;
  TextAnchor _alignment = TextAnchor::UpperLeft;
};

}  // namespace Engine
