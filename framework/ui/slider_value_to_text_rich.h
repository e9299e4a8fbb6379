#pragma once

#include <string>

#include "engine/core/ref.h"
#include "framework/ui/i_rich_text_holder.h"
#include "framework/ui/slider_value_to_text.h"

namespace Orvane::UI {

/// SliderValueToText over the rich-text label on the same scene object.
class SliderValueToTextRich final : public SliderValueToText, public IRichTextHolder {
 public:
  SliderValueToTextRich() = default;
  SliderValueToTextRich(const SliderValueToTextRich&) = default;

  Engine::RichText* CachedText() const override { return _cachedText.Get(); }
  void SetCachedText(Engine::RichText* label) override { _cachedText = label; }
  std::string Text() const override;
  void SetText(std::string text) override;

 private:
  Engine::Ref<Engine::RichText> _cachedText;
};

}  // namespace Orvane::UI
