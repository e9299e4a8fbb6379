#pragma once

#include <string>

#include "engine/core/ref.h"
#include "framework/ui/i_rich_text_holder.h"
#include "framework/ui/version_label.h"

namespace Orvane::UI {

/// VersionLabel over the rich-text label on the same scene object.
class VersionLabelRich final : public VersionLabel, public IRichTextHolder {
 public:
  VersionLabelRich() = default;
  VersionLabelRich(const VersionLabelRich&) = default;

  Engine::RichText* CachedText() const override { return _cachedText.Get(); }
  void SetCachedText(Engine::RichText* label) override { _cachedText = label; }
  std::string Text() const override;
  void SetText(std::string text) override;

 private:
  Engine::Ref<Engine::RichText> _cachedText;
};

}  // namespace Orvane::UI
