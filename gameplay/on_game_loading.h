#pragma once

#include "engine/platform/system_language.h"
#include "framework/localization.h"

namespace TheGame {

/// The game's start-up loader, run once per application start before the splash screen.
class OnGameLoading {
 public:
  OnGameLoading() = delete;

  /// On the very first run (no settings file yet) picks the interface language from the system
  /// language and writes the settings file, and the progress file unless one is already there; then
  /// loads both files. Throws the assets' uniqueness exceptions.
  static void OnGameLoaded();

  /// The interface language for a system language: Russian for Belarusian, Russian and Ukrainian,
  /// Chinese for every Chinese, French, German, Portuguese, Spanish, and English for all others.
  static Orvane::Localization::Languages LanguageFor(Engine::SystemLanguage language);
};

}  // namespace TheGame
