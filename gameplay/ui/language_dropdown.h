#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/dropdown_option.h"
#include "framework/localization.h"
#include "gameplay/ui/settings_dropdown.h"

namespace TheGame::UI {

/// One language offered by a LanguageDropdown.
struct LanguageItem {
  Orvane::Localization::Languages Language = Orvane::Localization::Languages::EN;
  std::string Text;
  /// The option's picture; none for no picture.
  Engine::Ref<Engine::Object> Image;

  Engine::DropdownOption ToOption() const { return {Text, Image}; }
};

/// Lets the player pick the interface language with the dropdown on its scene object; the value is
/// the index of the chosen item. The choice goes to the settings' `Language`, so every text
/// localizer rewrites its label. The options are built from `LanguagesList` once, at creation.
/// Needs a Dropdown on the same object.
class LanguageDropdown : public SettingsDropdown<LanguageItem> {
 public:
  using Languages = Orvane::Localization::Languages;
  using LanguageDropdownItem = LanguageItem;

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

 private:
  Engine::Ref<Engine::Dropdown>& CachedWidget() override { return CachedDropdown; }
  std::vector<LanguageDropdownItem>& Items() override { return LanguagesList; }
  std::vector<LanguageDropdownItem> DefaultItems() const override { return DefaultLanguages(); }
};

}  // namespace TheGame::UI
