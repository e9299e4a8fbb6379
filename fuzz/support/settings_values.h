#pragma once

#include <string>

#include "engine/assets/json.h"
#include "gameplay/application_settings.h"

namespace FuzzSupport {

/// The game's settings asset with its stored values open to reading, without the lazy load every
/// getter does.
class InspectedSettings : public TheGame::ApplicationSettings {
 public:
  explicit InspectedSettings(std::string name = "Fuzzed Settings") : ApplicationSettings(std::move(name)) {}

  /// Every stored value, as the settings file would hold them.
  Engine::Json StoredValues() const;
};

/// Gives every setting a value other than its default, so that a load applied by halves shows.
void GiveDistinctValues(Orvane::ApplicationSettingsBase& settings);

/// Aborts unless the stored values are ones the game can use: listed input type and language,
/// finite sensitivities and volumes.
void RequireUsableSettings(const Engine::Json& values);

}  // namespace FuzzSupport
