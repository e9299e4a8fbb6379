/*
 * Gives the version label its access to the rich-text label, both reading and writing.
 */
#include "framework/ui/version_label_rich.h"

#include "framework/ui/label_text.h"

namespace Orvane::UI {

std::string VersionLabelRich::Text() const { return LabelText(CachedText()); }

void VersionLabelRich::SetText(std::string text) { WriteLabelText(CachedText(), std::move(text), *this); }

}  // namespace Orvane::UI
