#include "gameplay/ui/settings_toggle.h"

#include <string>

#include "engine/core/errors.h"
#include "engine/scene/scene_object.h"
#include "framework/application_settings_base.h"
#include "gameplay/exceptions.h"

namespace TheGame::UI {

using Orvane::ApplicationSettingsBase;

void SettingsToggle::SetValue(bool value) {
  ApplicationSettingsBase& settings = ApplicationSettingsBase::Instance();
  switch (TargetProperty) {
    case ToggleTargetOption::ShowFPS: return settings.SetShowFps(value);
    case ToggleTargetOption::AnimMenus: return settings.SetAnimMenus(value);
    case ToggleTargetOption::Postprocessing: return settings.SetPostProcessing(value);
  }
  ThrowUnknownTarget();
}

bool SettingsToggle::GetValue() {
  ApplicationSettingsBase& settings = ApplicationSettingsBase::Instance();
  switch (TargetProperty) {
    case ToggleTargetOption::ShowFPS: return settings.ShowFps();
    case ToggleTargetOption::AnimMenus: return settings.AnimMenus();
    case ToggleTargetOption::Postprocessing: return settings.PostProcessing();
  }
  ThrowUnknownTarget();
}

void SettingsToggle::onReset() { CachedToggle = GetComponent<Engine::Toggle>(); }

void SettingsToggle::onCreate() {
  if (!CachedToggle) CachedToggle = GetComponent<Engine::Toggle>();
  _toggleListener.Listen(RequiredToggle(), *this, [this](bool value) { SetValue(value); });
}

void SettingsToggle::onEnable() { RequiredToggle().SetIsOn(GetValue()); }

void SettingsToggle::onDestroy() { _toggleListener.Stop(); }

Engine::Toggle& SettingsToggle::RequiredToggle() const {
  if (!CachedToggle)
    throw Engine::NullReferenceError(std::string(Exceptions::SettingsWidgetMissing) + GetSceneObject().Name());
  return *CachedToggle;
}

void SettingsToggle::ThrowUnknownTarget() const {
  throw Engine::ArgumentOutOfRangeError(std::string(Exceptions::SettingsTargetNotImplemented) +
                                        std::to_string(static_cast<std::int32_t>(TargetProperty)) + ": " +
                                        GetSceneObject().Name());
}

}  // namespace TheGame::UI
