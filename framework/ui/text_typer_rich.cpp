/*
 * Reads and writes the rich-text label, whose own text holds what has been typed so far.
 */
#include "framework/ui/text_typer_rich.h"

#include "framework/ui/label_text.h"

namespace Orvane::UI {

std::string TextTyperRich::GetText() const { return LabelText(CachedText()); }

void TextTyperRich::SetText(std::string text) { WriteLabelText(CachedText(), std::move(text), *this); }

}  // namespace Orvane::UI
