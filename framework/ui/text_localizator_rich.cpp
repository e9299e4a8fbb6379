/*
 * Passes the text it is given on to the rich-text label through WriteLabelText.
 */
#include "framework/ui/text_localizator_rich.h"

#include "framework/ui/label_text.h"

namespace Orvane::UI {

void TextLocalizatorRich::SetText(std::string text) { WriteLabelText(CachedText(), std::move(text), *this); }

}  // namespace Orvane::UI
