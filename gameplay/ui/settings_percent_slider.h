#pragma once

#include "engine/ui/slider.h"
#include "gameplay/ui/settings_slider.h"

namespace TheGame::UI {

/// A SettingsSlider that reads in percent: its slider runs from 0 to 100 in whole steps (set at
/// creation), while the volume setting keeps its fraction, so 80 on the slider stores 0.8.
class SettingsPercentSlider : public SettingsSlider {
 public:
  static constexpr float Percent = 100;

  /// Stores `percent` / 100 (through the settings' volume clamp).
  void SetValue(float percent) override;
  /// The setting in percent.
  float GetValue() override;

 private:
  void PrepareWidget(Engine::Slider& slider) override;
};

}  // namespace TheGame::UI
