#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/slider.h"
#include "gameplay/ui/i_settings_control.h"
#include "gameplay/ui/value_changed_listener.h"

namespace TheGame::UI {

/// Binds the slider on its scene object to one volume setting: the slider shows the setting each
/// time this is enabled, and every value the slider takes is written to the setting at once (through
/// the settings' volume clamp). Never saves the settings file. Needs a Slider on the same object.
class SettingsSlider : public Engine::Component, public ISettingsControl<float> {
 public:
  enum class SliderTargetOption : std::int32_t { MasterVolume = 0, MusicVolume = 1, SFXVolume = 2, VoiceVolume = 3 };

  SliderTargetOption TargetProperty = SliderTargetOption::MasterVolume;
  /// The slider shown and listened to; taken from the scene object at creation when unset.
  Engine::Ref<Engine::Slider> CachedSlider;

  /// Throws ArgumentOutOfRangeError for a target outside SliderTargetOption.
  void SetValue(float value) override;
  /// Reads the settings file first when not loaded. Throws like SetValue.
  float GetValue() override;

 protected:
  void onReset() override;
  /// Throws NullReferenceError without a slider.
  void onCreate() override;
  void onEnable() override;
  void onDestroy() override;

 private:
  Engine::Slider& RequiredSlider() const;
  [[noreturn]] void ThrowUnknownTarget() const;

  ValueChangedListener<Engine::Slider, float> _sliderListener;
};

}  // namespace TheGame::UI
