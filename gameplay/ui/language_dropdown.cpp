/*
 * Translates between list indices and the settings' language. The language itself is stored, not
 * its index, so reordering `LanguagesList` leaves the saved choice intact.
 */
#include "gameplay/ui/language_dropdown.h"

#include "engine/core/enum_values.h"
#include "framework/application_settings_base.h"

namespace TheGame::UI {

using Orvane::ApplicationSettingsBase;

std::vector<LanguageDropdown::LanguageDropdownItem> LanguageDropdown::DefaultLanguages() {
  std::vector<LanguageDropdownItem> items;
  for (Languages language : Engine::EnumValues<Languages>::Values)
    items.push_back({language, Orvane::Localization::LanguageName(language), nullptr});
  return items;
}

void LanguageDropdown::SetValue(int index) { ApplicationSettingsBase::Instance().SetLanguage(ItemAt(index).Language); }

int LanguageDropdown::GetValue() {
  const Languages current = ApplicationSettingsBase::Instance().Language();
  // With items EN, ZH and ZH as the current language, this gives 1.
  return FirstIndexWhere([current](const LanguageDropdownItem& item) { return item.Language == current; });
}

}  // namespace TheGame::UI
