#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace Orvane::UI {

/// A whole number shown in an input field or in a label, for plus and minus buttons. Set only ONE
/// property - Input or Text! When both are set, the input field is used.
class ChangeIntValueInText : public Engine::Component {
 public:
  ChangeIntValueInText() = default;
  ChangeIntValueInText(const ChangeIntValueInText&) = default;

  /// Set only ONE property - Input or Text!
  Engine::Ref<Engine::InputField> TargetInput;
  /// Set only ONE property - Input or Text!
  Engine::Ref<Engine::Text> TargetText;

  void SetValue(int value);
  void SetValueInput(int value);
  void SetValueText(int value);
  /// Text that is not a whole number within the 32-bit range, or a step past that range, changes
  /// nothing.
  void PlusOne() { AddToValue(1); }
  void MinusOne() { AddToValue(-1); }

 private:
  void AddToValue(int delta);
};

}  // namespace Orvane::UI
