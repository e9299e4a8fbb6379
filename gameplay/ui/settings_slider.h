#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/ui/slider.h"
#include "gameplay/ui/settings_widget_binding.h"

namespace TheGame::UI {

/// Binds the slider on its scene object to one volume setting: the slider shows the setting each
/// time this is enabled, and every value the slider takes is written to the setting at once (through
/// the settings' volume clamp). Never saves the settings file. Needs a Slider on the same object.
class SettingsSlider : public SettingsWidgetBinding<Engine::Slider, float> {
 public:
  enum class SliderTargetOption : std::int32_t { MasterVolume = 0, MusicVolume = 1, SFXVolume = 2, VoiceVolume = 3 };

  SliderTargetOption TargetProperty = SliderTargetOption::MasterVolume;
  /// The slider shown and listened to; taken from the scene object at creation when unset.
  Engine::Ref<Engine::Slider> CachedSlider;

  /// Throws ArgumentOutOfRangeError for a target outside SliderTargetOption.
  void SetValue(float value) override;
  /// Reads the settings file first when not loaded. Throws like SetValue.
  float GetValue() override;

 private:
  Engine::Ref<Engine::Slider>& CachedWidget() override { return CachedSlider; }
  void Show(Engine::Slider& slider, float value) override { slider.SetValue(value); }
};

}  // namespace TheGame::UI
