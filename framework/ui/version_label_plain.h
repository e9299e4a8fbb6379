#pragma once

#include "framework/ui/label_bound_text.h"
#include "framework/ui/version_label.h"

namespace Orvane::UI {

/// VersionLabel over the basic label on the same scene object.
class VersionLabelPlain final : public PlainLabelText<VersionLabel> {};

}  // namespace Orvane::UI
