#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text_label.h"

namespace Orvane::UI {

/// How the text widgets reach the label they write to, which may be missing (never found, or
/// destroyed since): reading a missing label gives the empty text; writing to one logs the
/// TextLabelMissing error line naming the writer's scene object and changes nothing.
std::string LabelText(const Engine::TextLabel* label);
void WriteLabelText(Engine::TextLabel* label, std::string text, const Engine::Component& writer);

}  // namespace Orvane::UI
