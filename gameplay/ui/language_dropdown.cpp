#include "gameplay/ui/language_dropdown.h"

#include <string>

#include "engine/core/enum_values.h"
#include "engine/core/errors.h"
#include "engine/scene/scene_object.h"
#include "framework/application_settings_base.h"
#include "gameplay/exceptions.h"

namespace TheGame::UI {

using Orvane::ApplicationSettingsBase;

std::vector<LanguageDropdown::LanguageDropdownItem> LanguageDropdown::DefaultLanguages() {
  std::vector<LanguageDropdownItem> items;
  for (Languages language : Engine::EnumValues<Languages>::Values)
    items.push_back({language, Orvane::Localization::LanguageName(language), nullptr});
  return items;
}

void LanguageDropdown::SetValue(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= LanguagesList.size())
    throw Engine::ArgumentOutOfRangeError(std::string(Exceptions::SettingsOptionOutOfRange) + std::to_string(index) +
                                          ": " + GetSceneObject().Name());
  ApplicationSettingsBase::Instance().SetLanguage(LanguagesList[static_cast<std::size_t>(index)].Language);
}

int LanguageDropdown::GetValue() {
  const Languages current = ApplicationSettingsBase::Instance().Language();
  for (std::size_t i = 0; i < LanguagesList.size(); ++i) {
    if (LanguagesList[i].Language == current) return static_cast<int>(i);
  }
  return 0;
}

void LanguageDropdown::onReset() {
  CachedDropdown = GetComponent<Engine::Dropdown>();
  LanguagesList = DefaultLanguages();
}

void LanguageDropdown::onCreate() {
  if (!CachedDropdown) CachedDropdown = GetComponent<Engine::Dropdown>();
  Engine::Dropdown& dropdown = RequiredDropdown();
  dropdown.ClearOptions();
  std::vector<Engine::DropdownOption> options;
  for (const LanguageDropdownItem& item : LanguagesList) options.push_back(item.ToOption());
  dropdown.AddOptions(options);
  _dropdownListener.Listen(dropdown, *this, [this](int index) { SetValue(index); });
}

void LanguageDropdown::onEnable() { RequiredDropdown().SetValue(GetValue()); }

void LanguageDropdown::onDestroy() { _dropdownListener.Stop(); }

Engine::Dropdown& LanguageDropdown::RequiredDropdown() const {
  if (!CachedDropdown)
    throw Engine::NullReferenceError(std::string(Exceptions::SettingsWidgetMissing) + GetSceneObject().Name());
  return *CachedDropdown;
}

}  // namespace TheGame::UI
