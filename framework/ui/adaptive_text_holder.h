#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Orvane::UI {

/// Base of the widgets that show a text in whichever label kind their concrete class is made for:
/// the widget logic writes `Text`, and each concrete class implements IRichTextHolder or
/// IPlainTextHolder to bind it to its label on the same scene object. A holder class that
/// implements neither is a programming error: finding its label throws InvalidOperationError with
/// the AdaptiveTextHolderExpected message.
class AdaptiveTextHolder : public Engine::Component {
 public:
  /// The label's current text; empty without a label.
  virtual std::string Text() const = 0;
  /// Replaces the label's text; without a label, logs TextLabelMissing.
  virtual void SetText(std::string text) = 0;

 protected:
  AdaptiveTextHolder() = default;
  AdaptiveTextHolder(const AdaptiveTextHolder&) = default;

  /// Takes the label of this holder's kind on the same scene object (or none).
  void onReset() override;
  /// As `onReset`, but keeps a label already assigned.
  void onCreate() override;

 private:
  void FindLabel(bool keepAssigned);
};

}  // namespace Orvane::UI
