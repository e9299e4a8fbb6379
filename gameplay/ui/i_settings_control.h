#pragma once

namespace TheGame::UI {

/// A settings-menu widget adapter bound to one setting: writes the player's changes to it and
/// reads it back to show it.
template <class T>
class ISettingsControl {
 public:
  virtual ~ISettingsControl() = default;

  /// Writes `value` to the bound setting.
  virtual void SetValue(T value) = 0;
  /// Reads the bound setting.
  virtual T GetValue() = 0;

 protected:
  ISettingsControl() = default;
  ISettingsControl(const ISettingsControl&) = default;
  ISettingsControl& operator=(const ISettingsControl&) = default;
};

}  // namespace TheGame::UI
