/*
 * Reads and writes the basic label, whose own text holds what has been typed so far.
 */
#include "framework/ui/text_typer_plain.h"

#include "framework/ui/label_text.h"

namespace Orvane::UI {

std::string TextTyperPlain::GetText() const { return LabelText(CachedText()); }

void TextTyperPlain::SetText(std::string text) { WriteLabelText(CachedText(), std::move(text), *this); }

}  // namespace Orvane::UI
