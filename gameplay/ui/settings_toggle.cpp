/*
 * Routes one bool between a toggle and the on/off setting that TargetProperty selects. The base
 * binding calls SetValue when the toggle changes and GetValue on enable, so a new target needs a
 * case in both switches.
 */
#include "gameplay/ui/settings_toggle.h"

#include "framework/application_settings_base.h"

namespace TheGame::UI {

using Orvane::ApplicationSettingsBase;

void SettingsToggle::SetValue(bool value) {
  ApplicationSettingsBase& settings = ApplicationSettingsBase::Instance();
  switch (TargetProperty) {
    case ToggleTargetOption::ShowFPS:
      return settings.SetShowFps(value);
    case ToggleTargetOption::AnimMenus:
      return settings.SetAnimMenus(value);
    case ToggleTargetOption::Postprocessing:
      return settings.SetPostProcessing(value);
  }
  ThrowUnknownTarget(TargetProperty);
}

bool SettingsToggle::GetValue() {
  ApplicationSettingsBase& settings = ApplicationSettingsBase::Instance();
  switch (TargetProperty) {
    case ToggleTargetOption::ShowFPS:
      return settings.ShowFps();
    case ToggleTargetOption::AnimMenus:
      return settings.AnimMenus();
    case ToggleTargetOption::Postprocessing:
      return settings.PostProcessing();
  }
  // Only a value outside the enumerators gets past the cases, and the [[noreturn]] call spares a
  // return here.
  ThrowUnknownTarget(TargetProperty);
}

}  // namespace TheGame::UI
