#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/ui/toggle.h"
#include "gameplay/ui/settings_widget_binding.h"

namespace TheGame::UI {

/// Binds the toggle on its scene object to one on/off setting: the toggle shows the setting each
/// time this is enabled, and every state the toggle takes is written to the setting at once. Never
/// saves the settings file. Needs a Toggle on the same object.
class SettingsToggle : public SettingsWidgetBinding<Engine::Toggle, bool> {
 public:
  enum class ToggleTargetOption : std::int32_t { ShowFPS = 0, AnimMenus = 1, Postprocessing = 2 };

  ToggleTargetOption TargetProperty = ToggleTargetOption::ShowFPS;
  /// The toggle shown and listened to; taken from the scene object at creation when unset.
  Engine::Ref<Engine::Toggle> CachedToggle;

  /// Throws ArgumentOutOfRangeError for a target outside ToggleTargetOption.
  void SetValue(bool value) override;
  /// Reads the settings file first when not loaded. Throws like SetValue.
  bool GetValue() override;

 private:
  Engine::Ref<Engine::Toggle>& CachedWidget() override { return CachedToggle; }
  void Show(Engine::Toggle& toggle, bool value) override { toggle.SetIsOn(value); }
};

}  // namespace TheGame::UI
