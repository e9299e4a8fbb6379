/*
 * Gives the version label its access to the basic label, both reading and writing.
 */
#include "framework/ui/version_label_plain.h"

#include "framework/ui/label_text.h"

namespace Orvane::UI {

std::string VersionLabelPlain::Text() const { return LabelText(CachedText()); }

void VersionLabelPlain::SetText(std::string text) { WriteLabelText(CachedText(), std::move(text), *this); }

}  // namespace Orvane::UI
