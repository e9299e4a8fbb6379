#include "gameplay/ui/settings_slider.h"

#include <string>

#include "engine/core/errors.h"
#include "engine/scene/scene_object.h"
#include "framework/application_settings_base.h"
#include "gameplay/exceptions.h"

namespace TheGame::UI {

using Orvane::ApplicationSettingsBase;

void SettingsSlider::SetValue(float value) {
  ApplicationSettingsBase& settings = ApplicationSettingsBase::Instance();
  switch (TargetProperty) {
    case SliderTargetOption::MasterVolume: return settings.SetMasterVolume(value);
    case SliderTargetOption::MusicVolume: return settings.SetMusicVolume(value);
    case SliderTargetOption::SFXVolume: return settings.SetSfxVolume(value);
    case SliderTargetOption::VoiceVolume: return settings.SetVoiceVolume(value);
  }
  ThrowUnknownTarget();
}

float SettingsSlider::GetValue() {
  ApplicationSettingsBase& settings = ApplicationSettingsBase::Instance();
  switch (TargetProperty) {
    case SliderTargetOption::MasterVolume: return settings.MasterVolume();
    case SliderTargetOption::MusicVolume: return settings.MusicVolume();
    case SliderTargetOption::SFXVolume: return settings.SfxVolume();
    case SliderTargetOption::VoiceVolume: return settings.VoiceVolume();
  }
  ThrowUnknownTarget();
}

void SettingsSlider::onReset() { CachedSlider = GetComponent<Engine::Slider>(); }

void SettingsSlider::onCreate() {
  if (!CachedSlider) CachedSlider = GetComponent<Engine::Slider>();
  _sliderListener.Listen(RequiredSlider(), *this, [this](float value) { SetValue(value); });
}

void SettingsSlider::onEnable() { RequiredSlider().SetValue(GetValue()); }

void SettingsSlider::onDestroy() { _sliderListener.Stop(); }

Engine::Slider& SettingsSlider::RequiredSlider() const {
  if (!CachedSlider)
    throw Engine::NullReferenceError(std::string(Exceptions::SettingsWidgetMissing) + GetSceneObject().Name());
  return *CachedSlider;
}

void SettingsSlider::ThrowUnknownTarget() const {
  throw Engine::ArgumentOutOfRangeError(std::string(Exceptions::SettingsTargetNotImplemented) +
                                        std::to_string(static_cast<std::int32_t>(TargetProperty)) + ": " +
                                        GetSceneObject().Name());
}

}  // namespace TheGame::UI
