#pragma once

#include <string>

#include "engine/ui/rich_text.h"
#include "framework/ui/text_localizator.h"

namespace Orvane::UI {

/// A text localizer over the rich-text label on the same scene object.
class TextLocalizatorRich final : public TextLocalizator<Engine::RichText> {
 public:
  TextLocalizatorRich() = default;
  TextLocalizatorRich(const TextLocalizatorRich&) = default;

  void SetText(std::string text) override;
};

}  // namespace Orvane::UI
