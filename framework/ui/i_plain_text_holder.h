#pragma once

#include "engine/ui/text.h"

namespace Orvane::UI {

/// A text holder that writes into a basic text label.
class IPlainTextHolder {
 public:
  /// The label; null when none is assigned or it was destroyed.
  virtual Engine::Text* CachedText() const = 0;
  virtual void SetCachedText(Engine::Text* label) = 0;

 protected:
  IPlainTextHolder() = default;
  IPlainTextHolder(const IPlainTextHolder&) = default;
  IPlainTextHolder& operator=(const IPlainTextHolder&) = default;
  ~IPlainTextHolder() = default;
};

}  // namespace Orvane::UI
