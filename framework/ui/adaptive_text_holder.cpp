/*
 * Binds a holder to its label by testing which text interface the concrete class implements, then
 * storing the matching component. Both hooks share FindLabel and differ only in whether an
 * assigned label is kept.
 */
#include "framework/ui/adaptive_text_holder.h"

#include "engine/core/errors.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "framework/exceptions.h"
#include "framework/ui/i_plain_text_holder.h"
#include "framework/ui/i_rich_text_holder.h"

namespace Orvane::UI {

void AdaptiveTextHolder::onReset() { FindLabel(false); }

void AdaptiveTextHolder::onCreate() { FindLabel(true); }

void AdaptiveTextHolder::FindLabel(bool keepAssigned) {
  // Rich is tested first, so a class with both interfaces gets only its RichText.
  if (auto* rich = dynamic_cast<IRichTextHolder*>(this)) {
    if (!keepAssigned || rich->CachedText() == nullptr) rich->SetCachedText(GetComponent<Engine::RichText>());
  } else if (auto* plain = dynamic_cast<IPlainTextHolder*>(this)) {
    if (!keepAssigned || plain->CachedText() == nullptr) plain->SetCachedText(GetComponent<Engine::Text>());
  } else {
    throw Engine::InvalidOperationError(std::string(Exceptions::AdaptiveTextHolderExpected) + TypeName());
  }
}

}  // namespace Orvane::UI
