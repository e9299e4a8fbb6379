#pragma once

#include <string>

#include "engine/core/ref.h"
#include "framework/ui/i_plain_text_holder.h"
#include "framework/ui/version_label.h"

namespace Orvane::UI {

/// VersionLabel over the basic label on the same scene object.
class VersionLabelPlain final : public VersionLabel, public IPlainTextHolder {
 public:
  VersionLabelPlain() = default;
  VersionLabelPlain(const VersionLabelPlain&) = default;

  Engine::Text* CachedText() const override { return _cachedText.Get(); }
  void SetCachedText(Engine::Text* label) override { _cachedText = label; }
  std::string Text() const override;
  void SetText(std::string text) override;

 private:
  Engine::Ref<Engine::Text> _cachedText;
};

}  // namespace Orvane::UI
