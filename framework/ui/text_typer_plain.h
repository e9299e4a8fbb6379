#pragma once

#include <string>

#include "engine/ui/text.h"
#include "framework/ui/text_typer.h"

namespace Orvane::UI {

/// A text typer over the basic label on the same scene object.
class TextTyperPlain final : public TextTyper<Engine::Text> {
 public:
  TextTyperPlain() = default;
  TextTyperPlain(const TextTyperPlain&) = default;

  std::string GetText() const override;
  void SetText(std::string text) override;
};

}  // namespace Orvane::UI
