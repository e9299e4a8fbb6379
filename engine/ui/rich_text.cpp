/*
 * Parses the label's markup anew on each call, over a style taken from the label, and derives
 * plain text, count and visible runs from that.
 */
#include "engine/ui/rich_text.h"

#include "engine/ui/utf8.h"

namespace Engine {

std::vector<TextRun> RichText::Runs() const { return RichTextMarkup::Parse(GetText(), BaseStyle()); }

std::string RichText::PlainText() const { return RichTextMarkup::PlainText(Runs()); }

int RichText::CharacterCount() const { return static_cast<int>(Utf8::CharacterCount(PlainText())); }

std::vector<TextRun> RichText::VisibleRuns() const {
  // The count is never negative here, since the setter raises it to 0; a negative one would turn
  // into a huge size.
  return RichTextMarkup::Truncate(Runs(), static_cast<std::size_t>(_maxVisibleCharacters));
}

std::string RichText::VisiblePlainText() const { return RichTextMarkup::PlainText(VisibleRuns()); }

TextStyle RichText::BaseStyle() const {
  TextStyle style;
  style.Color = Color();
  style.Size = FontSize();
  return style;
}

}  // namespace Engine
