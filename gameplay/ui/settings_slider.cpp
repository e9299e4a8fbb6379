/*
 * Routes one float between a slider and the volume setting that TargetProperty selects. The base
 * binding calls SetValue from the slider's change event and GetValue when the component is
 * enabled. Both switch on the same field at call time, so reading and writing follow the same
 * target.
 */
#include "gameplay/ui/settings_slider.h"

#include "framework/application_settings_base.h"

namespace TheGame::UI {

using Orvane::ApplicationSettingsBase;

void SettingsSlider::SetValue(float value) {
  ApplicationSettingsBase& settings = ApplicationSettingsBase::Instance();
  switch (TargetProperty) {
    case SliderTargetOption::MasterVolume:
      return settings.SetMasterVolume(value);
    case SliderTargetOption::MusicVolume:
      return settings.SetMusicVolume(value);
    case SliderTargetOption::SFXVolume:
      return settings.SetSfxVolume(value);
    case SliderTargetOption::VoiceVolume:
      return settings.SetVoiceVolume(value);
  }
  ThrowUnknownTarget(TargetProperty);
}

float SettingsSlider::GetValue() {
  ApplicationSettingsBase& settings = ApplicationSettingsBase::Instance();
  switch (TargetProperty) {
    case SliderTargetOption::MasterVolume:
      return settings.MasterVolume();
    case SliderTargetOption::MusicVolume:
      return settings.MusicVolume();
    case SliderTargetOption::SFXVolume:
      return settings.SfxVolume();
    case SliderTargetOption::VoiceVolume:
      return settings.VoiceVolume();
  }
  // Each case returns, so only a number outside the enumerators gets here. The call is
  // [[noreturn]], so the function never ends without a value.
  ThrowUnknownTarget(TargetProperty);
}

}  // namespace TheGame::UI
