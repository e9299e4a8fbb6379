/*
 * Brings the settings and progress assets in line with their files at start-up. On a first load it
 * writes files before reading, and both loads then run whichever path was taken.
 */
#include "gameplay/on_game_loading.h"

#include "engine/platform/platform.h"
#include "framework/application_settings_base.h"
#include "framework/save_file.h"
#include "gameplay/persistent_data_storage.h"

namespace TheGame {

void OnGameLoading::OnGameLoaded() {
  Orvane::ApplicationSettingsBase& settings = Orvane::ApplicationSettingsBase::Instance();
  PersistentDataStorage& progress = PersistentDataStorage::Instance();
  if (settings.FirstLoad()) {
    settings.SetLanguage(LanguageFor(Engine::Platform::SystemLanguage()));
    // Saved after the language is set, so that the choice is part of what is written.
    settings.SaveToFile(true);
    // A progress file without a settings file is the player's progress all the same: keep it.
    if (!Orvane::SaveFile::Exists(progress.FileFullPath())) progress.SaveToFile(true);
  }
  settings.LoadFromFile();
  // The result is not looked at: without a usable file the load changes nothing, and the game goes
  // on with the values the asset already holds.
  progress.LoadFromFile();
}

Orvane::Localization::Languages OnGameLoading::LanguageFor(Engine::SystemLanguage language) {
  using Engine::SystemLanguage;
  using Languages = Orvane::Localization::Languages;
  switch (language) {
    case SystemLanguage::Belarusian:
    case SystemLanguage::Russian:
    case SystemLanguage::Ukrainian:
      return Languages::RU;
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
      return Languages::ZH;
    case SystemLanguage::French:
      return Languages::FR;
    case SystemLanguage::German:
      return Languages::DE;
    case SystemLanguage::Portuguese:
      return Languages::PT;
    case SystemLanguage::Spanish:
      return Languages::ES;
    // A system language added to the enum later also ends here until it gets a case.
    default:
      return Languages::EN;
  }
}

}  // namespace TheGame
