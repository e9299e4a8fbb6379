#pragma once

#include <string>

#include "engine/core/ref.h"
#include "framework/ui/i_plain_text_holder.h"
#include "framework/ui/slider_value_to_text.h"

namespace Orvane::UI {

/// SliderValueToText over the basic label on the same scene object.
class SliderValueToTextPlain final : public SliderValueToText, public IPlainTextHolder {
 public:
  SliderValueToTextPlain() = default;
  SliderValueToTextPlain(const SliderValueToTextPlain&) = default;

  Engine::Text* CachedText() const override { return _cachedText.Get(); }
  void SetCachedText(Engine::Text* label) override { _cachedText = label; }
  std::string Text() const override;
  void SetText(std::string text) override;

 private:
  Engine::Ref<Engine::Text> _cachedText;
};

}  // namespace Orvane::UI
