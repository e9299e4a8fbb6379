#pragma once

#include "framework/ui/label_bound_text.h"
#include "framework/ui/version_label.h"

namespace Orvane::UI {

/// VersionLabel over the rich-text label on the same scene object.
class VersionLabelRich final : public RichLabelText<VersionLabel> {};

}  // namespace Orvane::UI
