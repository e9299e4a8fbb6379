/*
 * Reduces either kind of label to styled runs and a visible character count, so that layout need
 * not tell them apart. Empty basic text gives no runs, and therefore no lines.
 */
#include "engine/ui/text/label_text.h"

#include <limits>

#include "engine/ui/rich_text.h"
#include "engine/ui/text_label.h"

namespace Engine {

LabelText LabelText::Of(const TextLabel& label) {
  LabelText text;
  if (const auto* rich = dynamic_cast<const RichText*>(&label)) {
    text.Runs = rich->Runs();
    text.MaxVisibleCharacters = static_cast<std::size_t>(rich->MaxVisibleCharacters());
    return text;
  }
  text.MaxVisibleCharacters = std::numeric_limits<std::size_t>::max();
  if (label.GetText().empty()) return text;
  TextStyle style;
  style.Color = label.Color();
  style.Size = label.FontSize();
  text.Runs.push_back({label.GetText(), style});
  return text;
}

}  // namespace Engine
