#pragma once

#include <string>

#include "engine/ui/rich_text.h"
#include "framework/ui/text_typer.h"

namespace Orvane::UI {

/// A text typer over the rich-text label on the same scene object.
class TextTyperRich final : public TextTyper<Engine::RichText> {
 public:
  TextTyperRich() = default;
  TextTyperRich(const TextTyperRich&) = default;

  std::string GetText() const override;
  void SetText(std::string text) override;
};

}  // namespace Orvane::UI
