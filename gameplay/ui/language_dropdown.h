#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/dropdown_option.h"
#include "framework/localization.h"
#include "gameplay/ui/i_settings_control.h"
#include "gameplay/ui/value_changed_listener.h"

namespace TheGame::UI {

/// Lets the player pick the interface language with the dropdown on its scene object; the value is
/// the index of the chosen item. The choice goes to the settings' `Language`, so every text
/// localizer rewrites its label. The options are built from `LanguagesList` once, at creation.
/// Needs a Dropdown on the same object.
class LanguageDropdown : public Engine::Component, public ISettingsControl<int> {
 public:
  using Languages = Orvane::Localization::Languages;

  struct LanguageDropdownItem {
    Languages Language = Languages::EN;
    std::string Text;
    /// The option's picture; none for no picture.
    Engine::Ref<Engine::Object> Image;

    Engine::DropdownOption ToOption() const { return {Text, Image}; }
  };

  std::vector<LanguageDropdownItem> LanguagesList;
  /// The dropdown filled and listened to; taken from the scene object at creation when unset.
  Engine::Ref<Engine::Dropdown> CachedDropdown;

  /// One item per language in value order, captioned with its name ("EN", "ZH", ...), no pictures.
  static std::vector<LanguageDropdownItem> DefaultLanguages();

  /// Sets the settings' language to the item's. Throws ArgumentOutOfRangeError for an index
  /// outside `LanguagesList`.
  void SetValue(int index) override;
  /// The first item of the settings' language (reading the settings file first when not loaded);
  /// 0 when no item has it.
  int GetValue() override;

 protected:
  void onReset() override;
  /// Throws NullReferenceError without a dropdown.
  void onCreate() override;
  void onEnable() override;
  void onDestroy() override;

 private:
  Engine::Dropdown& RequiredDropdown() const;

  ValueChangedListener<Engine::Dropdown, int> _dropdownListener;
};

}  // namespace TheGame::UI
