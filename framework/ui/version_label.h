#pragma once

#include "framework/ui/adaptive_text_holder.h"

namespace Orvane::UI {

/// Shows the build's version as "ver. 1.2.3" from creation on.
class VersionLabel : public AdaptiveTextHolder {
 protected:
  VersionLabel() = default;
  VersionLabel(const VersionLabel&) = default;

  void onCreate() override;
};

}  // namespace Orvane::UI
