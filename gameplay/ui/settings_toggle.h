#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/toggle.h"
#include "gameplay/ui/i_settings_control.h"
#include "gameplay/ui/value_changed_listener.h"

namespace TheGame::UI {

/// Binds the toggle on its scene object to one on/off setting: the toggle shows the setting each
/// time this is enabled, and every state the toggle takes is written to the setting at once. Never
/// saves the settings file. Needs a Toggle on the same object.
class SettingsToggle : public Engine::Component, public ISettingsControl<bool> {
 public:
  enum class ToggleTargetOption : std::int32_t { ShowFPS = 0, AnimMenus = 1, Postprocessing = 2 };

  ToggleTargetOption TargetProperty = ToggleTargetOption::ShowFPS;
  /// The toggle shown and listened to; taken from the scene object at creation when unset.
  Engine::Ref<Engine::Toggle> CachedToggle;

  /// Throws ArgumentOutOfRangeError for a target outside ToggleTargetOption.
  void SetValue(bool value) override;
  /// Reads the settings file first when not loaded. Throws like SetValue.
  bool GetValue() override;

 protected:
  void onReset() override;
  /// Throws NullReferenceError without a toggle.
  void onCreate() override;
  void onEnable() override;
  void onDestroy() override;

 private:
  Engine::Toggle& RequiredToggle() const;
  [[noreturn]] void ThrowUnknownTarget() const;

  ValueChangedListener<Engine::Toggle, bool> _toggleListener;
};

}  // namespace TheGame::UI
