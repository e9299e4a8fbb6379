#pragma once

#include <string>
#include <utility>

#include "engine/core/ref.h"
#include "framework/ui/i_plain_text_holder.h"
#include "framework/ui/i_rich_text_holder.h"
#include "framework/ui/label_text.h"

namespace Orvane::UI {

/// A text widget bound to the label of one kind on its scene object: `Holder` (IPlainTextHolder or
/// IRichTextHolder) tells the adaptive holder which label to find, and the widget's text is read
/// from and written to that label. The concrete widgets per label kind derive from this.
template <class Widget, class Label, class Holder>
class LabelBoundText : public Widget, public Holder {
 public:
  Label* CachedText() const override { return _cachedText.Get(); }
  void SetCachedText(Label* label) override { _cachedText = label; }
  std::string Text() const override { return LabelText(CachedText()); }
  void SetText(std::string text) override { WriteLabelText(CachedText(), std::move(text), *this); }

 private:
  Engine::Ref<Label> _cachedText;
};

template <class Widget>
using PlainLabelText = LabelBoundText<Widget, Engine::Text, IPlainTextHolder>;
template <class Widget>
using RichLabelText = LabelBoundText<Widget, Engine::RichText, IRichTextHolder>;

}  // namespace Orvane::UI
