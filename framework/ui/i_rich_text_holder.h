#pragma once

#include "engine/ui/rich_text.h"

namespace Orvane::UI {

/// A text holder that writes into a rich-text label.
class IRichTextHolder {
 public:
  /// The label; null when none is assigned or it was destroyed.
  virtual Engine::RichText* CachedText() const = 0;
  virtual void SetCachedText(Engine::RichText* label) = 0;

 protected:
  IRichTextHolder() = default;
  IRichTextHolder(const IRichTextHolder&) = default;
  IRichTextHolder& operator=(const IRichTextHolder&) = default;
  ~IRichTextHolder() = default;
};

}  // namespace Orvane::UI
