// The settings file as the game reads it from the data folder: any bytes at all.
//
// Loading never throws. A refused file leaves every value and the loaded flag as they were; an
// accepted one gives usable values that survive a save and a load into a fresh asset.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "support/fuzz_require.h"
#include "support/fuzz_session.h"
#include "support/settings_values.h"

using FuzzSupport::InspectedSettings;
using FuzzSupport::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzSupport::FuzzSession& session = FuzzSupport::FuzzSession::Get();
  session.ClearDataFolder();
  session.WriteDataFile(InspectedSettings::FileName, {reinterpret_cast<const char*>(data), size});

  InspectedSettings settings;
  FuzzSupport::GiveDistinctValues(settings);
  const Engine::Json before = settings.StoredValues();
  bool loaded = false;
  try {
    loaded = settings.LoadFromFile();
  } catch (...) {
    FuzzSupport::PropertyBroken("loading the settings file throws nothing");
  }
  Require(settings.IsLoaded() == loaded, "the settings count as loaded exactly when the load succeeded");
  if (!loaded) {
    Require(settings.StoredValues() == before, "a refused settings file changes no value");
    return 0;
  }
  FuzzSupport::RequireUsableSettings(settings.StoredValues());

  Require(settings.SaveToFile(false), "loaded settings can be saved");
  InspectedSettings reloaded;
  Require(reloaded.LoadFromFile(), "saved settings load again");
  Require(reloaded.StoredValues() == settings.StoredValues(), "saved settings load with the same values");
  return 0;
}
