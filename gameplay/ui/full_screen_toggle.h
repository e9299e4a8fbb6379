#pragma once

#include "engine/core/ref.h"
#include "engine/ui/toggle.h"
#include "gameplay/ui/settings_widget_binding.h"

namespace TheGame::UI {

/// Binds the toggle on its scene object to the platform's full-screen switch: the toggle shows the
/// window's state each time this is enabled, and every state it takes switches the window at once.
/// The switch is the platform's, not part of the settings file. Needs a Toggle on the same object.
class FullScreenToggle : public SettingsWidgetBinding<Engine::Toggle, bool> {
 public:
  /// The toggle shown and listened to; taken from the scene object at creation when unset.
  Engine::Ref<Engine::Toggle> CachedToggle;

  void SetValue(bool fullScreen) override;
  bool GetValue() override;

 private:
  Engine::Ref<Engine::Toggle>& CachedWidget() override { return CachedToggle; }
  void Show(Engine::Toggle& toggle, bool fullScreen) override { toggle.SetIsOn(fullScreen); }
};

}  // namespace TheGame::UI
