#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/ui/change_int_value_in_text.h"
#include "gameplay/ui/i_settings_control.h"

namespace TheGame::UI {

/// Binds a whole number shown by a ChangeIntValueInText (between its minus and plus buttons) to a
/// sensitivity setting, in steps of 1 / StepsPerUnit: 10 steps per unit show a sensitivity of 1.5 as
/// "15". The number is shown each time this is enabled; after each press of a button, bound after
/// the number's own PlusOne or MinusOne, `TakeShownNumber` keeps the number within
/// [MinSteps, MaxSteps] and writes it to the setting.
class SettingsStepper : public Engine::Component, public ISettingsControl<int> {
 public:
  enum class StepperTargetOption : std::int32_t { MouseSensitivity = 0, ControllerSensitivity = 1 };

  SettingsStepper() = default;
  SettingsStepper(const SettingsStepper&) = default;

  StepperTargetOption TargetProperty = StepperTargetOption::MouseSensitivity;
  Engine::Ref<Orvane::UI::ChangeIntValueInText> Number;
  int StepsPerUnit = 10;
  int MinSteps = 1;
  int MaxSteps = 30;

  /// Reads the number shown (in the number's input field when it has one, as its buttons do, else
  /// in its label), keeps it within the range (showing the kept number) and stores it.
  /// A number that does not parse is replaced by the stored one.
  void TakeShownNumber();

  /// Stores `steps` (kept within the range) / StepsPerUnit in the setting.
  void SetValue(int steps) override;
  /// The setting in steps, rounded to the nearest and kept within the range.
  int GetValue() override;

 protected:
  void onEnable() override;

 private:
  int WithinRange(int steps) const;
  void Show(int steps);
};

}  // namespace TheGame::UI
