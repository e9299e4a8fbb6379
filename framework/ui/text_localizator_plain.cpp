/*
 * Passes the text it is given on to the basic label through WriteLabelText.
 */
#include "framework/ui/text_localizator_plain.h"

#include "framework/ui/label_text.h"

namespace Orvane::UI {

void TextLocalizatorPlain::SetText(std::string text) { WriteLabelText(CachedText(), std::move(text), *this); }

}  // namespace Orvane::UI
