#pragma once

#include "engine/ui/text_label.h"

namespace Engine {

/// The basic text label: its text is shown as written, markup included.
class Text final : public TextLabel {
 public:
  Text() = default;
  Text(const Text&) = default;
};

}  // namespace Engine
