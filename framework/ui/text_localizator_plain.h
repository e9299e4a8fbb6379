#pragma once

#include <string>

#include "engine/ui/text.h"
#include "framework/ui/text_localizator.h"

namespace Orvane::UI {

/// A text localizer over the basic label on the same scene object.
class TextLocalizatorPlain final : public TextLocalizator<Engine::Text> {
 public:
  TextLocalizatorPlain() = default;
  TextLocalizatorPlain(const TextLocalizatorPlain&) = default;

  void SetText(std::string text) override;
};

}  // namespace Orvane::UI
