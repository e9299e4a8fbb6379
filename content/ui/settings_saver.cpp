/*
 * Saves the settings on destruction if the menu is still in its Opened state; without a menu it
 * writes nothing.
 */
#include "content/ui/settings_saver.h"

#include "framework/application_settings_base.h"

namespace Content {

void SettingsSaver::onDestroy() {
  if (Menu && Menu->CurrentState() == Orvane::UI::MenuBase2::MenuStates::Opened) {
    Orvane::ApplicationSettingsBase::Instance().SaveToFile(true);
  }
}

}  // namespace Content
