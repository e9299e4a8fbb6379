/*
 * Converts between the whole number on screen and a float sensitivity, with StepsPerUnit as the
 * scale. TakeShownNumber carries the shown text to the setting, and onEnable carries the setting
 * back to the screen. Both directions pass through WithinRange, so what is stored or shown has
 * been clamped first.
 */
#include "gameplay/ui/settings_stepper.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "framework/application_settings_base.h"

namespace TheGame::UI {
namespace {

using Orvane::ApplicationSettingsBase;

std::optional<int> ParseWholeNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Trailing characters count as failure, so "12" gives 12 while "12a", an empty text and a number
  // too large for int give nothing.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

/// The text the number's buttons step: its input field's when it has one, as for the number itself.
std::optional<std::string> ShownText(const Orvane::UI::ChangeIntValueInText& number) {
  if (number.TargetInput) return number.TargetInput->GetText();
  if (number.TargetText) return number.TargetText->GetText();
  return std::nullopt;
}

}  // namespace

void SettingsStepper::TakeShownNumber() {
  const std::optional<std::string> shown = Number ? ShownText(*Number) : std::nullopt;
  if (!shown) return;
  // The argument of value_or is evaluated first, so the setting is read even when the text parses.
  const int steps = ParseWholeNumber(*shown).value_or(GetValue());
  SetValue(steps);
  // SetValue clamps only its own copy, so `steps` is clamped again here: with the default range, a
  // typed 45 is stored as 3.0 and shown as 30.
  Show(WithinRange(steps));
}

void SettingsStepper::SetValue(int steps) {
  // Both operands are cast so the division keeps its fraction: 15 steps at 10 per unit give 1.5,
  // not 1.
  const float value = static_cast<float>(WithinRange(steps)) / static_cast<float>(StepsPerUnit);
  ApplicationSettingsBase& settings = ApplicationSettingsBase::Instance();
  switch (TargetProperty) {
    case StepperTargetOption::MouseSensitivity:
      return settings.SetMouseSensitivity(value);
    case StepperTargetOption::ControllerSensitivity:
      return settings.SetControllerSensitivity(value);
  }
}

int SettingsStepper::GetValue() {
  ApplicationSettingsBase& settings = ApplicationSettingsBase::Instance();
  const float value = TargetProperty == StepperTargetOption::MouseSensitivity ? settings.MouseSensitivity()
                                                                              : settings.ControllerSensitivity();
  // Rounding keeps a product just under 15 from being cut to 14. The clamp comes before the cast
  // because converting a float beyond int's range is undefined.
  const float steps = std::round(value * static_cast<float>(StepsPerUnit));
  return WithinRange(static_cast<int>(
      std::clamp(steps, static_cast<float>(MinSteps), static_cast<float>(std::max(MinSteps, MaxSteps)))));
}

void SettingsStepper::onEnable() { Show(GetValue()); }

// std::clamp needs its low bound no higher than its high one. If MinSteps is 5 and MaxSteps is 2,
// the upper bound becomes 5 and each input yields 5.
int SettingsStepper::WithinRange(int steps) const { return std::clamp(steps, MinSteps, std::max(MinSteps, MaxSteps)); }

void SettingsStepper::Show(int steps) {
  if (Number) Number->SetValue(steps);
}

}  // namespace TheGame::UI
