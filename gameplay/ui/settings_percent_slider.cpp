/*
 * Scales by 100 in both directions around the base slider, so a stored 0.35 shows as 35.
 */
#include "gameplay/ui/settings_percent_slider.h"

namespace TheGame::UI {

void SettingsPercentSlider::SetValue(float percent) { SettingsSlider::SetValue(percent / Percent); }

float SettingsPercentSlider::GetValue() { return SettingsSlider::GetValue() * Percent; }

// The range has to match the scale used by `SetValue` and `GetValue`.
void SettingsPercentSlider::PrepareWidget(Engine::Slider& slider) {
  slider.SetWholeNumbers(true);
  slider.SetMinValue(0);
  slider.SetMaxValue(Percent);
}

}  // namespace TheGame::UI
